// What lies under a window point: the object (or light) whose oriented box the ray through that point meets
// nearest, seen with the camera's matrices. The player picks under the crosshair; the editor under the mouse.
#pragma once

#include "world/GameObjInst.h"
#include "world/LightBody.h"
#include "world/PHYComponent.h"
#include "world/RayCast.h"

#include <glm/glm.hpp>

#include <memory>
#include <type_traits>
#include <utility>

namespace ZENDAR
{

struct PickRay
{
    glm::vec3 origin{0.0f};    // on the near plane, under the point
    glm::vec3 direction{0.0f};
};

// The ray under the window point (pixels from the top left) for the given matrices.
PickRay PickRayAt(const glm::mat4& projection, const glm::mat4& view, const glm::mat4& toNdc, float x, float y);
// The same with the camera's matrices and the current window size.
PickRay PickRayAt(float x, float y);

namespace PickDetail
{
template <typename T>
T* Pointee(T* p)
{
    return p;
}
template <typename T>
T* Pointee(const std::unique_ptr<T>& p)
{
    return p.get();
}
template <typename K, typename V>
auto Pointee(const std::pair<const K, V>& entry)
{
    return Pointee(entry.second);
}

// An object is picked by its body's box, a light by the box of its picking body.
template <typename T>
const OBB* BoxOf(const T* item)
{
    if constexpr (std::is_base_of_v<GameObjInst, T>)
        return item->m_PHYComponent ? &item->m_PHYComponent->m_BVSet->m_OBB : nullptr;
    else if constexpr (std::is_base_of_v<MarkedLight, T>)
    {
        const PHYComponent* body = BodyOf(*item);
        return body ? &body->m_BVSet->m_OBB : nullptr;
    }
    else
        return item->m_Body ? &item->m_Body->m_BVSet->m_OBB : nullptr;
}

// The element whose box the ray enters nearest; null when it meets none. Equal distances keep the first.
template <typename Range>
auto Nearest(const PickRay& ray, const Range& range) -> decltype(Pointee(*std::begin(range)))
{
    decltype(Pointee(*std::begin(range))) best = nullptr;
    float bestDistance = 0.0f;
    for (const auto& element : range)
    {
        const auto candidate = Pointee(element);
        const OBB* box = candidate ? BoxOf(candidate) : nullptr;
        float distance;
        glm::vec3 point;
        if (box != nullptr && RayIntersectsOBB(ray.origin, ray.direction, *box, distance, point) &&
            (best == nullptr || distance < bestDistance))
        {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}
} // namespace PickDetail

// The object of the map (unique name to object) nearest under the window point; null when none.
template <typename Map>
GameObjInst* PickObject(float x, float y, const Map& map)
{
    return PickDetail::Nearest(PickRayAt(x, y), map);
}

// The light nearest under the window point, over any collection of lights (a map or a list, of pointers or
// owning pointers) that carry a picking body; null when none.
template <typename Lights>
auto PickLight(float x, float y, const Lights& lights)
{
    return PickDetail::Nearest(PickRayAt(x, y), lights);
}

template <typename Map>
void PickObjectAtScreenPoint(const Map& map, GameObjInst*& picked, float x, float y)
{
    picked = PickObject(x, y, map);
}

} // namespace ZENDAR
