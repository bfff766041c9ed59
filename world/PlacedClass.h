// What every placed class with a registry has at class level, written once: its class name, which each of its
// objects carries and its generated unique names start with; its reflected type id; and the creator that names a
// new object after the class, counting until the name is free in the class's registry of loaded objects. A class
// derives from PlacedClass<itself, its registry> and defines kClassName and the registry; it enters and leaves the
// registry itself, since what a load under a taken name does differs from class to class.
#pragma once

#include "reflection/TypeID.h"
#include "world/ClassRegistry.h"
#include "world/GameObjInst.h"

#include <string>
#include <unordered_map>

namespace ZENDAR
{
template <typename T, std::unordered_map<std::string, T*>& Registry, int FirstNameCounter = -1>
class PlacedClass : public GameObjInst
{
public:
    // The factory's creator: a new object under the next free name of its class. The new object is not in the
    // registry until it loads.
    static GameObjInst* Create() { return CreateNamed<T>(T::kClassName, s_NameCounter, Registry); }

    const std::string& GetClassName() const override { return T::kClassName; }
    int GetTypeID() const override { return TypeID<T>; }

protected:
    PlacedClass() { m_ClassName = T::kClassName; }

    // Raised before each name is tried: the first name made ends in FirstNameCounter + 1. Counters only grow, so
    // names keep counting across levels.
    static inline int s_NameCounter = FirstNameCounter;
};
} // namespace ZENDAR
