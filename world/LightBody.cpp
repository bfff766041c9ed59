#include "world/LightBody.h"

#include "engine/Model.h"
#include "world/ModelVolumes.h"

namespace ZENDAR
{
namespace
{
constexpr float kPickMargin = 0.02f;
} // namespace

void LightBody::Place(const MarkedLight& light)
{
    m_Body.SetPosition(light.m_Position);
    m_Body.SetVelocity(glm::vec3(0.0f));
    if (!light.m_Model)
        return;
    const ModelVolumes& marker = VolumesOf(*light.m_Model);
    BVSet& set = *m_Body.m_BVSet;
    set.m_BS = marker.m_BS;
    set.m_AABB = marker.m_AABB;
    set.m_OBB = marker.m_OBB;
    set.m_OBB.m_HalfExtents += glm::vec3(kPickMargin);
}

void LightBody::Follow(const MarkedLight& light)
{
    if (!light.m_Model)
        return;
    const ModelVolumes& marker = VolumesOf(*light.m_Model);
    BVSet& set = *m_Body.m_BVSet;
    set.m_BS.Update(light.m_Scale, m_Body.m_Position, light.m_Rotation, marker.m_BS);
    set.m_AABB.Update(light.m_Scale, m_Body.m_Position, light.m_Rotation, marker.m_AABB);
    // Only the model-space part of the box is taken: copying the whole volume would copy its outline mesh every
    // frame.
    set.m_OBB.m_Center = marker.m_OBB.m_Center;
    set.m_OBB.m_ModelHalfExtents = marker.m_OBB.m_ModelHalfExtents;
    for (int k = 0; k < 3; ++k)
        set.m_OBB.m_ModelAxes[k] = marker.m_OBB.m_ModelAxes[k];
    set.m_OBB.Update(light.m_Scale, m_Body.m_Position, light.m_Rotation);
    set.m_OBB.m_HalfExtents += glm::vec3(kPickMargin);
}

std::unique_ptr<ILightBody> MakeLightBody()
{
    return std::make_unique<LightBody>();
}

PHYComponent* BodyOf(const MarkedLight& light)
{
    // Only the world makes light bodies, and only of this kind.
    return light.m_Body ? &static_cast<LightBody*>(light.m_Body.get())->m_Body : nullptr;
}
} // namespace ZENDAR
