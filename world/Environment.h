// A piece of static level geometry from the layout file. What it adds to a game object is its collision box:
// an oriented box fitted to the world-space vertices of its model, rebuilt when its placement is applied and,
// while automatic update is on, every frame.
#pragma once

#include "world/PlacedClass.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace ZENDAR
{

class Environment;

// Every existing Environment, in construction order.
extern std::vector<Environment*> EnvironmentList;
// Unique name to Environment, filled by loading; keeps generated names unique. It does not own the objects.
extern std::unordered_map<std::string, Environment*> EnvironmentRegistry;

class Environment : public PlacedClass<Environment, EnvironmentRegistry>
{
public:
    using UpdateFn = void (*)(Environment* environment, double dt);

    static const std::string kClassName;

    // Switches the per-frame box rebuild of every Environment.
    static void SetAutoUpdate(bool on);
    static void AutoUpdate(Environment* environment, double dt);

    Environment();
    ~Environment() override;

    void Update(double* dt) override;
    void LoadClassFromXML(tinyxml2::XMLElement* element) override;
    void ApplyInitData(const GameObjInitData& data) override;

    // The model matrix, the sphere and axis-aligned box under the transform, and the oriented box fitted to the
    // model's vertices in world space.
    void RebuildCollision();

    UpdateFn m_UpdateFn;
};

} // namespace ZENDAR
