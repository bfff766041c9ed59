// Turns a class name into a new game object. Start-up registers one creator per placed class; the layout reader,
// the editor's create panel and the editor's copy and paste ask for objects by class name.
#pragma once

#include <string>
#include <unordered_map>

namespace ZENDAR
{

class GameObjInst;

class ObjectFactory
{
public:
    using Creator = GameObjInst* (*)();

    static ObjectFactory& Instance();

    // A second registration under the same name replaces the first.
    void RegisterCreator(const std::string& className, Creator creator);
    // A new object of exactly that class (case matters), or null when no creator is registered or it gives none.
    // The caller owns what it gets, except the single objects some creators hand out.
    GameObjInst* Create(const std::string& className) const;
    // A new object of the source's class carrying the source's state under a fresh unique name; null when the
    // class has no creator. The clone is in no map yet.
    GameObjInst* Clone(const GameObjInst* source) const;

    // Iteration order is the map's own.
    const std::unordered_map<std::string, Creator>& GetCreators() const { return m_Creators; }

private:
    ObjectFactory() = default;
    std::unordered_map<std::string, Creator> m_Creators;
};

} // namespace ZENDAR
