/*
 * Moves picked objects with the mouse and edits the pointer lists of the group selection. For each
 * drag event, DragSelectedObject gets one world step from ScreenDragDelta, adds it to each
 * object's sum in the DragTrack that EditorControls holds, and places the object at that sum,
 * snapped if the gizmo asks. Unsnapped has to come before the move and Wrote after it, because
 * comparing the two positions is how a move from elsewhere is noticed. Lists and track hold bare
 * pointers they do not own.
 */
#include "editor/EditorSelection.h"

#include "editor/EditorControls.h"
#include "editor/Gizmo.h"
#include "editor/LevelEditor.h"
#include "engine/Camera.h"
#include "engine/GLUTWindow.h"
#include "world/GameObjInst.h"
#include "world/PHYComponent.h"
#include "world/Picking.h"

#include <algorithm>
#include <cmath>

namespace ZENDAR
{
namespace
{
bool IsFinite(const glm::vec3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
} // namespace

void ToggleInSelection(ObjectList& list, GameObjInst* object)
{
    const auto found = std::find(list.begin(), list.end(), object);
    if (found != list.end())
        list.erase(found);
    else
        list.push_back(object);
}

void ClearObjectList(ObjectList& list)
{
    list.clear();
}

void RemoveFromList(ObjectList& list, const GameObjInst* object)
{
    list.erase(std::remove(list.begin(), list.end(), object), list.end());
}

void SnapToGrid(float& value, float step)
{
    // Written as a negation so that a NaN step is refused too. An infinite step would turn the
    // value into NaN.
    if (!(step > 0.0f) || !std::isfinite(step) || !std::isfinite(value))
        return;
    // With step 2, 7.3 becomes 3.65, rounds to 4 and gives 8; -5 gives -6.
    value = std::round(value / step) * step;
}

void PlaceObject(GameObjInst* object, const glm::vec3& position)
{
    if (!std::isfinite(position.x))
        return;
    object->m_PHYComponent->SetPosition(position);
    object->UpdateTransform();
}

// ---- DragTrack ------------------------------------------------------------------------------------------------

DragTrack::Item* DragTrack::Find(const GameObjInst* object)
{
    for (Item& item : m_Items)
        if (item.object == object)
            return &item;
    return nullptr;
}

void DragTrack::Forget(const GameObjInst* object)
{
    m_Items.erase(std::remove_if(m_Items.begin(), m_Items.end(),
                                 [object](const Item& item) { return item.object == object; }),
                  m_Items.end());
}

bool DragTrack::Holds(const GameObjInst* object) const
{
    return std::any_of(m_Items.begin(), m_Items.end(), [object](const Item& item) { return item.object == object; });
}

// The reference points into m_Items, so it holds only until an entry is added or removed.
glm::vec3& DragTrack::Unsnapped(GameObjInst* object)
{
    const glm::vec3 position = object->m_PHYComponent->m_Position;
    Item* item = Find(object);
    if (item == nullptr)
    {
        m_Items.push_back(Item{object, position, position});
        return m_Items.back().unsnapped;
    }
    // An exact comparison works because written is a plain copy of the position, not a recomputed
    // value.
    if (item->written != position)
        item->unsnapped = item->written = position;
    return item->unsnapped;
}

void DragTrack::Wrote(GameObjInst* object)
{
    // Reads the position back from the object, so the record matches what it really holds.
    if (Item* item = Find(object))
        item->written = object->m_PHYComponent->m_Position;
}

// ---- Dragging -------------------------------------------------------------------------------------------------

glm::vec3 ScreenDragDelta(const glm::vec3& position, int dx, int dy, const glm::mat4& projection,
                          const glm::mat4& view, int windowWidth, int windowHeight)
{
    if (windowWidth <= 0 || windowHeight <= 0)
        return glm::vec3(0.0f);
    // In clip coordinates a pixel is 2 / size of w: moving by that keeps the point at its depth and under the
    // pointer, whatever the window's size.
    glm::vec4 clip = projection * view * glm::vec4(position, 1.0f);
    const float a = std::fabs(clip.w);
    // With w = 10 and a window 800 wide, 8 pixels add 0.2 to clip.x, which is 0.02 after the
    // division by w.
    clip.x += a * 2.0f * static_cast<float>(dx) / static_cast<float>(windowWidth);
    // Subtracted because window y grows downwards and clip y upwards.
    clip.y -= a * 2.0f * static_cast<float>(dy) / static_cast<float>(windowHeight);
    glm::vec4 eye = glm::inverse(projection) * clip;
    eye /= eye.w;
    const glm::vec4 world = glm::inverse(view) * glm::vec4(glm::vec3(eye), 1.0f);
    const glm::vec3 delta = glm::vec3(world) - position;
    // A matrix without an inverse gives no motion, rather than a NaN that would stay in the drag's
    // sums.
    return IsFinite(delta) ? delta : glm::vec3(0.0f);
}

void DragSelectedObject(const PickMap& map, GameObjInst*& picked, int x, int y, int dx, int dy)
{
    if (picked == nullptr)
    {
        picked = PickObject(static_cast<float>(x), static_cast<float>(y), map);
        return;
    }
    const Camera& camera = Camera::Instance();
    const GLUTWindow& window = GLUTWindow::Instance();
    // Measured at the picked object's depth and used for the whole group, so its members all move
    // by the same step.
    const glm::vec3 delta = ScreenDragDelta(picked->m_PHYComponent->m_Position, dx, dy, camera.m_Projection,
                                            camera.m_View, window.m_WinWidth, window.m_WinHeight);

    const Gizmo& gizmo = Gizmo::Instance();
    DragTrack& track = EditorControls::GetInstance()->m_DragTrack;
    const ObjectList& selection = LevelEditor::Instance().m_Selection;
    const ObjectList moved = selection.size() < 2 ? ObjectList{picked} : selection;
    for (GameObjInst* object : moved)
    {
        glm::vec3& unsnapped = track.Unsnapped(object);
        unsnapped += delta;
        // Only this copy is snapped. With step 1 and four moves of 0.3 from 0, the sums 0.3, 0.6,
        // 0.9 and 1.2 place the object at 0, 1, 1 and 1.
        glm::vec3 position = unsnapped;
        if (gizmo.m_Snap)
        {
            SnapToGrid(position.x, gizmo.m_Step);
            SnapToGrid(position.y, gizmo.m_Step);
            SnapToGrid(position.z, gizmo.m_Step);
        }
        PlaceObject(object, position);
        track.Wrote(object);
    }
}
} // namespace ZENDAR
