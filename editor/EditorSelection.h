// The editor's direct manipulation of objects: the group selection, snapping to the grid, and dragging the picked
// object (or the whole group) in the plane of the screen.
#pragma once

#include <glm/glm.hpp>

#include <string>
#include <unordered_map>
#include <vector>

namespace ZENDAR
{
class GameObjInst;

using ObjectList = std::vector<GameObjInst*>;
using PickMap = std::unordered_map<std::string, GameObjInst*>;

// Removes the object's first occurrence, or appends it when it is not there.
void ToggleInSelection(ObjectList& list, GameObjInst* object);
// Empties a list of object pointers (the objects are not owned).
void ClearObjectList(ObjectList& list);
// Removes every occurrence of the object.
void RemoveFromList(ObjectList& list, const GameObjInst* object);

// Rounds the value to the nearest multiple of step (halves away from zero). A step that is not a positive number
// leaves the value as it is.
void SnapToGrid(float& value, float step);

// Places an object: the position is written only when it is a number, and the object's matrix and boxes follow it
// at once, so it is drawn and picked where it now stands even while the editor holds the simulation still.
void PlaceObject(GameObjInst* object, const glm::vec3& position);

// Where a drag has carried its objects before snapping. Snapping each event's small step on its own would throw it
// away, so a slow drag never got anywhere; the drag adds the steps up here and each object stands at its sum,
// snapped. An object moved by anything else since (the flying camera carries it) starts again from where it is.
class DragTrack
{
public:
    void Clear() { m_Items.clear(); }
    void Forget(const GameObjInst* object);
    // The unsnapped position of the object in this drag.
    glm::vec3& Unsnapped(GameObjInst* object);
    // What the drag last wrote, so a position changed elsewhere is noticed.
    void Wrote(GameObjInst* object);
    bool Holds(const GameObjInst* object) const;

private:
    struct Item
    {
        GameObjInst* object;
        glm::vec3 unsnapped;
        glm::vec3 written;
    };
    Item* Find(const GameObjInst* object);
    std::vector<Item> m_Items;
};

// The world motion that carries a point seen at depth of `position` by (dx, dy) window pixels, with the camera's
// matrices and the window's size: the point stays under the pointer at any window size.
glm::vec3 ScreenDragDelta(const glm::vec3& position, int dx, int dy, const glm::mat4& projection,
                          const glm::mat4& view, int windowWidth, int windowHeight);

// One drag event: with nothing picked, picks under (x, y) and moves nothing; otherwise moves the picked object
// (with fewer than two selected) or every selected object by the pointer's motion, snapped when the gizmo snaps.
void DragSelectedObject(const PickMap& map, GameObjInst*& picked, int x, int y, int dx, int dy);
} // namespace ZENDAR
