/*
 * Turns drag events into moves or scalings of level objects. Target and Release set which object a
 * drag acts on. Drag asks m_Picker for a world point and applies its difference from m_LastPoint,
 * so m_LastPoint must hold the starting point before the first event of a drag.
 */
#include "editor/Gizmo.h"

#include "editor/EditorSelection.h"
#include "editor/LevelEditor.h"
#include "engine/InputState.h"
#include "platform/TweakBar.h"
#include "world/GameObjInst.h"
#include "world/PHYComponent.h"

#include <iostream>

namespace ZENDAR
{
Gizmo& Gizmo::Instance()
{
    static Gizmo gizmo;
    return gizmo;
}

void Gizmo::HandleKeys()
{
    if (TwIsTextEditing())
        return;
    if (InputState::Instance().IsKeyReleased('t'))
    {
        m_Snap = !m_Snap;
        std::cout << "Snap:" << (m_Snap ? 1 : 0) << std::endl;
    }
}

void Gizmo::Target(GameObjInst* object)
{
    m_Mode = kTranslate;
    m_Target = object;
    m_Active = true;
}

void Gizmo::Release()
{
    m_Target = nullptr;
    m_Active = false;
}

void Gizmo::Drag(int x, int y)
{
    glm::vec3 point;
    if (!m_Active || m_Picker == nullptr || !m_Picker(x, y, point))
        return;
    std::cout << "curr.X:" << point.x << " curr.Y:" << point.y << " curr.Z:" << point.z << std::endl;
    const glm::vec3 delta = point - m_LastPoint;
    // A mode other than translate or scale leaves this null: nothing changes, but m_LastPoint
    // still advances, so a later change of mode causes no jump.
    void (*apply)(GameObjInst*, const glm::vec3&) = m_Mode == kTranslate ? TranslateFunctor
                                                   : m_Mode == kScale   ? ScaleFunctor
                                                                        : nullptr;
    const ObjectList& selection = LevelEditor::Instance().m_Selection;
    if (apply != nullptr && selection.size() < 2 && m_Target != nullptr)
        apply(m_Target, delta);
    else if (apply != nullptr && selection.size() >= 2)
        for (GameObjInst* object : selection)
            apply(object, delta);
    m_LastPoint = point;
}

void TranslateFunctor(GameObjInst* object, const glm::vec3& delta)
{
    PlaceObject(object, object->m_PHYComponent->m_Position + delta);
}

void ScaleFunctor(GameObjInst* object, const glm::vec3& delta)
{
    // Adding one turns the motion into a factor per axis: with a scale of 2, a delta of 0.5 gives
    // 3, and a delta of 0 keeps 2.
    object->m_ScaleVec *= delta + glm::vec3(1.0f);
    object->UpdateTransform();
}
} // namespace ZENDAR
