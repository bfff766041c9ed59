// A level object that moves between positions on command (the trigger outcomes move it).
#pragma once

#include "world/GameObjInst.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace ZENDAR
{

class Prop;

// Every live prop, in construction order.
extern std::vector<Prop*> MovingPropList;
// Unique name to Prop, filled by loading; keeps generated names unique. It does not own the props.
extern std::unordered_map<std::string, Prop*> PropRegistry;

class Prop : public GameObjInst
{
public:
    // The class's reflection record, made once at start-up.
    static void RegisterMeta();
    static const std::string kClassName;

    static GameObjInst* Create();

    Prop();
    ~Prop() override;

    void Update(double* dt) override;
    const std::string& GetClassName() const override { return kClassName; }
    int GetTypeID() const override;
    // The common attributes, then the registry entry under the loaded name (replacing an earlier one).
    void LoadClassFromXML(tinyxml2::XMLElement* element) override;

    bool useNonLinearMotion = false;
    int easingFunctionIndex = 0;
};

} // namespace ZENDAR
