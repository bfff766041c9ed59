#include "world/PlayerMovementInput.h"

#include "engine/Camera.h"
#include "engine/FrameLoop.h"
#include "engine/InputState.h"
#include "world/PHYComponent.h"
#include "world/Player.h"

namespace ZENDAR
{
namespace
{
struct KeyEdges
{
    bool pressed, held, released;
};

KeyEdges Edges(unsigned char key)
{
    const InputState& input = InputState::Instance();
    return {input.IsKeyPressed(key), input.IsKeyHeld(key), input.IsKeyReleased(key)};
}

// normalize() of a zero vector is not a number; a direction that cannot be had is no direction.
glm::vec3 SafeNormalize(const glm::vec3& v)
{
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : glm::vec3(0.0f);
}
} // namespace

void PlayerMovementInput::Update()
{
    if (!m_Enabled)
        return;
    const InputState& input = InputState::Instance();
    if (m_ReadFrame + 1 != input.m_FrameCount)
    {
        // The edges of the frames in between were never seen: a key pressed then would not walk her while it is
        // held, and one let go then would still count as down. A walk that goes on keeps its bob's time.
        const bool walked = m_KeyW || m_KeyS;
        m_KeyW = input.m_Keys['w'];
        m_KeyS = input.m_Keys['s'];
        m_KeyA = input.m_Keys['a'];
        m_KeyD = input.m_Keys['d'];
        if (walked != (m_KeyW || m_KeyS))
            m_WalkTime = 0.0f;
    }
    m_ReadFrame = input.m_FrameCount;
    Camera& camera = Camera::Instance();
    Player& player = Player::Instance();
    glm::vec3 look = camera.m_Target - camera.m_Eye;
    look.y = 0.0f;
    const glm::vec3 f = SafeNormalize(look);
    const glm::vec3 u = camera.m_Up;
    const float dt = static_cast<float>(g_DeltaTime);

    struct Walk
    {
        unsigned char key;
        bool& flag;
        float sign;
    } const walks[] = {{'s', m_KeyS, -1.0f}, {'w', m_KeyW, 1.0f}};
    for (const Walk& walk : walks)
    {
        const KeyEdges k = Edges(walk.key);
        if (k.pressed)
        {
            walk.flag = true;
            m_WalkTime = 0.0f;
        }
        else if (k.held && walk.flag)
        {
            player.m_ForwardInput = walk.sign * f;
            player.m_IsSlowed = walk.sign < 0.0f;
            m_WalkTime += dt;
            if (walk.sign < 0.0f)
                camera.BobBackward(m_WalkTime);
            else
                camera.BobForward(m_WalkTime);
        }
        else if (k.released)
        {
            walk.flag = false;
            m_WalkTime = 0.0f;
        }
    }

    struct Step
    {
        unsigned char key;
        bool& flag;
        glm::vec3 side;
        float sway;
    } const steps[] = {{'a', m_KeyA, SafeNormalize(glm::cross(u, f)), 0.02f},
                       {'d', m_KeyD, SafeNormalize(glm::cross(f, u)), -0.02f}};
    for (const Step& step : steps)
    {
        const KeyEdges k = Edges(step.key);
        if (k.pressed)
            step.flag = true;
        else if (k.held && step.flag)
        {
            player.m_StrafeInput += step.side;
            camera.m_SideSwayImpulse = step.sway;
        }
        else if (k.released)
            step.flag = false;
    }

    if (Edges(' ').pressed && !player.m_IsJumping)
        player.Jump(Player::kJumpStrength);
}

void PlayerMovementInput::Reset()
{
    Player& player = Player::Instance();
    // Landing runs the player's own jump tick: a jump whose impulse has run its steps ends here.
    player.SetIsJumping(false);
    if (player.m_PHYComponent)
    {
        player.m_PHYComponent->m_Force.y = 0.0f;
        player.m_PHYComponent->m_HasGravity = true;
    }
    m_KeyW = m_KeyS = m_KeyA = m_KeyD = false;
}
} // namespace ZENDAR
