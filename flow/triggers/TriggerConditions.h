// The six tests a trigger can make: the player, an interactable or a prop touching its box, an interactable
// outside it, and the level having started. Each looks its objects up by name in the running level every time it
// is asked, so a condition never holds a pointer into a level; a name the level lacks makes it false.
#pragma once

#include "flow/triggers/ReflectedTriggerPart.h"

#include <string>

namespace ZENDAR
{

// The interactable's box and the trigger's (m_Name) overlap now.
class InteractableCollidesWithTriggerCondition : public ReflectedCondition<InteractableCollidesWithTriggerCondition>
{
public:
    bool Invoke() override;

    std::string m_InteractableName;
};

// The player's box, moving with the player over this frame, meets the trigger's (m_Name).
class PlayerCollidesWithTriggerCondition : public ReflectedCondition<PlayerCollidesWithTriggerCondition>
{
public:
    bool Invoke() override;
};

// The interactable and the trigger both exist and their boxes do not overlap.
class InteractableUncollidesWithTriggerCondition
    : public ReflectedCondition<InteractableUncollidesWithTriggerCondition>
{
public:
    bool Invoke() override;

    std::string m_TriggerName;
    std::string m_InteractableName;
};

// The prop's box, moving with the prop over this frame, meets the trigger's.
class PropCollidesWithTriggerCondition : public ReflectedCondition<PropCollidesWithTriggerCondition>
{
public:
    bool Invoke() override;

    std::string m_TriggerName;
    std::string m_PropName;
};

// The level has started (the player left its title card); the flag is left for the others.
class LevelLoadedTriggerCondition : public ReflectedCondition<LevelLoadedTriggerCondition>
{
public:
    bool Invoke() override;
};

// The level has started; the first of these asked afterwards takes the flag, so it holds once per level start.
class LevelStartedCondition : public ICondition
{
public:
    int GetTypeID() const override { return TypeID<LevelStartedCondition>; }
    bool Invoke() override;
    void LoadFromXML(const TiXmlElement*) override {}
    void SaveToXML(TiXmlNode*) const override {}
};

} // namespace ZENDAR
