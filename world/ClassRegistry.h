// What every placed class keeps at class level: a name counter and a registry of its loaded objects by unique
// name, which the creators consult so that two objects of one class never get the same generated name, and the
// class lists of live objects.
#pragma once

#include "engine/Utilities.h"

#include <algorithm>
#include <string>
#include <vector>

namespace ZENDAR
{

class GameObjInst;

// The next free name of a class: the class name and the class's counter in decimal, the counter raised until the
// name is not in the class's registry. Counters only grow, so names keep counting across levels.
template <typename Registry>
std::string NextUniqueName(const std::string& className, int& counter, const Registry& registry)
{
    std::string name;
    do
    {
        ++counter;
        name = className + IntToString(counter);
    } while (registry.find(name) != registry.end());
    return name;
}

// A creator: a new T under the next free name of its class.
template <typename T, typename Registry>
GameObjInst* CreateNamed(const std::string& className, int& counter, const Registry& registry)
{
    const std::string name = NextUniqueName(className, counter, registry);
    T* object = new T;
    object->m_GoInstID = name;
    return object;
}

// Drops the registry entry of that name when it names this object (a later load may have taken the name).
template <typename Registry, typename T>
void EraseRegistryEntry(Registry& registry, const std::string& name, const T* object)
{
    const auto it = registry.find(name);
    if (it != registry.end() && it->second == object)
        registry.erase(it);
}

// Removes the first entry equal to the value; nothing when there is none.
template <typename T>
void EraseFirst(std::vector<T>& list, const T& value)
{
    const auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end())
        list.erase(it);
}

// Enters a loaded object under its name. An earlier object of that name leaves the class's list, since the registry
// can name only one and the later load is the one a lookup must find.
template <typename Registry, typename T>
void RegisterReplacingEarlier(Registry& registry, std::vector<T*>& list, T* object)
{
    const auto it = registry.find(object->m_GoInstID);
    if (it != registry.end() && it->second != object)
        EraseFirst(list, it->second);
    registry[object->m_GoInstID] = object;
}

} // namespace ZENDAR
