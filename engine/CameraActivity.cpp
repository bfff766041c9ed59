// The camera's per-frame sway reads the game around it: the walking keys, the player and the mouse. Kept apart from
// the camera's own maths so that the maths stands alone.
#include "engine/Camera.h"

#include "engine/FrameLoop.h"
#include "engine/GameControls.h"
#include "engine/InputState.h"
#include "world/Player.h"

namespace ZENDAR
{
namespace
{
void PlayerFootstep()
{
    Player::Instance().PlayFootstep();
}
} // namespace

Camera::FootstepFn Camera::s_Footstep = PlayerFootstep;

void Camera::UpdateIdleSway()
{
    const PlayerMovementInput& keys = *GameControls::GetInstance()->GetPlayerMovementInput();
    const bool activity = keys.m_KeyW || keys.m_KeyS || keys.m_KeyA || keys.m_KeyD ||
                          Player::Instance().m_IsJumping || InputState::Instance().m_LeftButton;
    UpdateIdleSway(static_cast<float>(g_DeltaTime), activity);
}
} // namespace ZENDAR
