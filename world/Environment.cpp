/*
 * Keeps the collision box of static level pieces fitted to their models. Loading runs through the
 * base class, which calls ApplyInitData and so RebuildCollision; after that Update goes through
 * m_UpdateFn, which either rebuilds again or does nothing. The constructor and destructor keep
 * EnvironmentList current, and SetAutoUpdate walks it to switch that pointer.
 */
#include "world/Environment.h"

#include "engine/Model.h"
#include "engine/Transform.h"
#include "reflection/TypeID.h"
#include "world/ClassRegistry.h"
#include "world/GFXComponent.h"
#include "world/PHYComponent.h"


namespace ZENDAR
{

std::vector<Environment*> EnvironmentList;
std::unordered_map<std::string, Environment*> EnvironmentRegistry;

const std::string Environment::kClassName = "Environment";

namespace
{
void DoNothing(Environment*, double) {}
} // namespace

// Reaches only the pieces that exist now; one constructed later starts with DoNothing until the
// next call.
void Environment::SetAutoUpdate(bool on)
{
    for (Environment* environment : EnvironmentList)
        environment->m_UpdateFn = on ? &Environment::AutoUpdate : &DoNothing;
}

void Environment::AutoUpdate(Environment* environment, double)
{
    environment->RebuildCollision();
}

Environment::Environment() : m_UpdateFn(&DoNothing)
{
    EnvironmentList.push_back(this);
}

Environment::~Environment()
{
    EraseFirst(EnvironmentList, this);
    EraseRegistryEntry(EnvironmentRegistry, m_GoInstID, this);
}

void Environment::Update(double* dt)
{
    m_UpdateFn(this, *dt);
}

void Environment::LoadClassFromXML(tinyxml2::XMLElement* element)
{
    GameObjInst::LoadFromXML(element);
    // Registration follows loading because the name it is filed under, m_GoInstID, is set by
    // ApplyInitData.
    RegisterReplacingEarlier(EnvironmentRegistry, EnvironmentList, this);
}

void Environment::ApplyInitData(const GameObjInitData& data)
{
    GameObjInst::ApplyInitData(data);
    RebuildCollision();
}

void Environment::RebuildCollision()
{
    BuildModelMatrix(m_ModelMatrix, m_PHYComponent->m_Position, m_RotVec, m_ScaleVec);
    const Model* model = m_GFXComponent->m_Model;
    if (model == nullptr)
        return;
    // This also updates the oriented box, so it has to run before the fit below, which would
    // otherwise be overwritten.
    RefitBoundingVolumes();

    std::vector<glm::vec3> points;
    points.reserve(model->m_Vertices.size());
    for (const Vertex& v : model->m_Vertices)
        points.emplace_back(m_ModelMatrix * v.position);

    OBB& box = m_PHYComponent->m_BVSet->m_OBB;
    OBB fitted;
    glm::vec3 centre;
    fitted.FitToVertices(points, centre);
    // Fitted in world space: the fit's frame and sizes are the world box as they stand.
    box.m_WorldCenter = centre;
    box.m_Center = centre;
    for (int k = 0; k < 3; ++k)
    {
        box.m_Axes[k] = fitted.m_ModelAxes[k];
        // The growth is per side: a fitted half extent of 1.0 becomes 1.02. Starting from a new
        // fit each time keeps it from adding up over frames.
        box.m_HalfExtents[k] = fitted.m_ModelHalfExtents[k] + 0.02f;
    }
    box.UpdateDebugMatrix();
    m_GFXComponent->m_OBB = &box;
}

} // namespace ZENDAR
