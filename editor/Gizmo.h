// The editor's transform gizmo: whether drags snap to the grid and by how much, and the object a gizmo drag acts on
// (moved in translate mode, scaled in scale mode). Selecting an object makes it the target; a click on empty space
// lets it go.
#pragma once

#include <glm/glm.hpp>

namespace ZENDAR
{
class GameObjInst;

class Gizmo
{
public:
    enum Mode
    {
        kTranslate = 0,
        kScale = 2,
    };
    // Turns a window point into a world point for a gizmo drag; false when it has none.
    using Picker = bool (*)(int x, int y, glm::vec3& worldPoint);

    static Gizmo& Instance();

    // Once per editor frame: 't' released turns snapping on or off.
    void HandleKeys();
    // One drag event of a gizmo drag: moves or scales the target (the group, when two or more are selected) by the
    // world motion since the last event.
    void Drag(int x, int y);
    // The selection's step: translate mode on the object, active.
    void Target(GameObjInst* object);
    // Nothing targeted, inactive.
    void Release();

    bool m_Active = false;
    bool m_Snap = true;
    float m_Step = 0.5f;
    int m_Mode = kTranslate;
    Picker m_Picker = nullptr;
    GameObjInst* m_Target = nullptr;
    glm::vec3 m_LastPoint{0.0f};

private:
    Gizmo() = default;
};

// The gizmo's operations on each member of a group.
void TranslateFunctor(GameObjInst* object, const glm::vec3& delta);
void ScaleFunctor(GameObjInst* object, const glm::vec3& delta);
} // namespace ZENDAR
