// EditorControls: the two camera states, the switch between them and the focus on a point.
#include "editor/CameraControlPanel.h"
#include "editor/EditorControls.h"
#include "engine/Camera.h"
#include "world/GameControls.h"

namespace ZENDAR
{
namespace
{
// The free camera sits at its target and looks out from just behind it.
constexpr float kEditorCameraRadius = 0.01f;
} // namespace

// Compares the bar's switch with m_GameCamActive, the mode last in force, and exchanges the camera
// states only when the two differ. The result is true while the game camera is in use.
bool EditorControls::UpdateCameraMode()
{
    if (GetEditorCameraControlPanel().m_UseGameCamera)
    {
        if (!m_GameCamActive)
            SaveCameraState();
        GameControls::GetInstance()->UpdateFollowCamera();
        return true;
    }
    if (m_GameCamActive)
        RestoreCameraState();
    return false;
}

void EditorControls::RestoreCameraState()
{
    Camera& camera = Camera::Instance();
    // The game camera's values are kept before the shared camera is overwritten; SaveCameraState
    // puts them back.
    m_GameCamTarget = camera.m_Target;
    m_GameCamAlpha = camera.alpha;
    m_GameCamBeta = camera.beta;
    m_GameCamRadius = camera.m_Radius;
    if (m_EditorCamSet)
    {
        // The target angles are set along with the current ones, so no difference is left between
        // them.
        camera.alpha = camera.m_TargetAlpha = m_EditorCamAlpha;
        camera.beta = camera.m_TargetBeta = m_EditorCamBeta;
        camera.m_Target = m_EditorCamTarget;
        camera.UpdateView();
        camera.m_Eye = m_EditorCamEye;
    }
    else
    {
        // The first time the free camera takes over where the game camera's eye is, looking the same way.
        const glm::vec3 toTarget = camera.m_Target - camera.m_Eye;
        // With eye and target at one point there is no direction to normalise, so the view falls
        // back to -Z.
        const glm::vec3 d = glm::dot(toTarget, toTarget) > 0.0f ? glm::normalize(toTarget) : glm::vec3(0, 0, -1);
        // With the eye at (0,0,10) looking at the origin, d is (0,0,-1): the eye backs off to
        // (0,0,11) and the target lands on (0,0,10), the game camera's old eye.
        camera.m_Eye -= d;
        m_EditorCamTarget = camera.m_Eye + d;
        camera.m_Target = m_EditorCamTarget;
        camera.UpdateView();
        m_EditorCamSet = true;
    }
    camera.m_Radius = kEditorCameraRadius;
    camera.UpdateView();
    m_GameCamActive = false;
    GetEditorCameraControlPanel().m_UseGameCamera = false;
}

void EditorControls::SaveCameraState()
{
    Camera& camera = Camera::Instance();
    // Without a free camera yet there is nothing to keep, and the camera still holds the game's
    // state, so only the flags change.
    if (m_EditorCamSet)
    {
        m_EditorCamAlpha = camera.alpha;
        m_EditorCamBeta = camera.beta;
        m_EditorCamEye = camera.m_Eye;
        camera.m_Target = m_GameCamTarget;
        camera.alpha = camera.m_TargetAlpha = m_GameCamAlpha;
        camera.beta = camera.m_TargetBeta = m_GameCamBeta;
        camera.m_Radius = m_GameCamRadius;
        camera.UpdateView();
    }
    m_GameCamActive = true;
    GetEditorCameraControlPanel().m_UseGameCamera = true;
}

void EditorControls::FocusCameraOn(const glm::vec3& point)
{
    Camera& camera = Camera::Instance();
    const glm::vec3 toTarget = m_EditorCamTarget - camera.m_Eye;
    // Without a viewing direction the camera stays where it is.
    if (glm::dot(toTarget, toTarget) <= 0.0f)
        return;
    const glm::vec3 d = glm::normalize(toTarget);
    // Keeps the viewing direction and puts the point m_FocusDistance ahead. For the origin, a
    // distance of 5 and d (0,0,-1), the eye goes to (0,0,5) and the target to (0,0,4).
    camera.m_Eye = point - m_FocusDistance * d;
    m_EditorCamTarget = camera.m_Eye + d;
    camera.m_Target = m_EditorCamTarget;
    camera.UpdateView();
}
} // namespace ZENDAR
