// What a trigger holds: the tests it makes and the actions it runs. The trigger and the physics that feed it live in
// the world; the condition and outcome classes themselves, their trigger files and their factory live in the game
// flow, which reaches into the player, the props, the sounds and the screens. A trigger owns the ones it holds and
// deletes them through these virtual destructors.
#pragma once

#include <string>

class TiXmlElement;
class TiXmlNode;

namespace ZENDAR
{
class ICondition
{
public:
    virtual ~ICondition() = default;
    virtual int GetTypeID() const = 0;
    // True when the condition holds now.
    virtual bool Invoke() = 0;
    virtual void SetName(const std::string& name) { m_Name = name; }
    virtual std::string GetName() const { return m_Name; }
    // The object's reflected block.
    virtual void LoadFromXML(const TiXmlElement* element) = 0;
    virtual void SaveToXML(TiXmlNode* parent) const = 0;

    std::string m_Name; // for most kinds, the unique name of the trigger that holds the condition
};

class IOutcome
{
public:
    virtual ~IOutcome() = default;
    virtual int GetTypeID() const = 0;
    virtual void Invoke() = 0;
    virtual void LoadFromXML(const TiXmlElement* element) = 0;
    virtual void SaveToXML(TiXmlNode* parent) const = 0;

    void SetName(const std::string& name) { m_Name = name; }

    std::string m_Name; // a label its creator gives; nothing looks outcomes up by it
};
} // namespace ZENDAR
