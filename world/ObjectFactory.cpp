/*
 * Keeps a table from class name to creator function, and makes or clones objects by looking the
 * name up there. Cloning finds the creator by the source's own class name, so it works only for
 * classes registered under the name GetClassName returns.
 */
#include "world/ObjectFactory.h"

#include "world/GameObjInst.h"

namespace ZENDAR
{

ObjectFactory& ObjectFactory::Instance()
{
    // Built on the first call, so the table exists before the first creator is registered.
    static ObjectFactory factory;
    return factory;
}

void ObjectFactory::RegisterCreator(const std::string& className, Creator creator)
{
    m_Creators[className] = creator;
}

GameObjInst* ObjectFactory::Create(const std::string& className) const
{
    const auto it = m_Creators.find(className);
    if (it == m_Creators.end() || it->second == nullptr)
        return nullptr;
    return it->second();
}

GameObjInst* ObjectFactory::Clone(const GameObjInst* source) const
{
    const auto it = m_Creators.find(source->GetClassName());
    if (it == m_Creators.end() || it->second == nullptr)
        return nullptr;
    GameObjInst* clone = it->second();
    // A class whose creator hands out its single object has nothing to copy into.
    if (clone == nullptr || clone == source)
        return nullptr;
    // The new object's name is set aside and put back after CopyFrom, so the clone cannot end up
    // with the source's name.
    const std::string name = clone->m_GoInstID;
    clone->CopyFrom(source);
    clone->m_GoInstID = name;
    return clone;
}

} // namespace ZENDAR
