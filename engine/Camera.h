// The one orbit camera of the game: it circles a target point at a fixed radius, turned by yaw alpha and pitch beta,
// eases toward target angles, bobs while walking, sways while strafing and nods when nothing moves. It also keeps
// the 3D projection and the 2D orthographic matrix, with flags telling the renderers which matrices changed.
#pragma once

#include <glm/glm.hpp>

#include <string>

namespace ZENDAR
{
// The seventeen values of CamConfig.xml, in file order.
struct CameraConfig
{
    float fovX = 0.0f;
    float fovY = 0.0f;
    float eyeRadius = 0.0f;
    float eyeAlpha = 0.0f;
    float eyeBeta = 0.0f;
    glm::vec3 position{0.0f};
    glm::vec3 up{0.0f};
    glm::vec3 target{0.0f};
    float nearPlane = 0.0f;
    float farPlane = 0.0f;
    float speed = 0.0f;
};

class Camera
{
public:
    static constexpr float kMinBeta = -0.9f;
    static constexpr float kMaxBeta = 1.3f;
    static constexpr const char* kConfigPath = "Resources\\XML\\CamConfig.xml";
    // The projection the shipped file gives, kept when a file's values cannot make one.
    static constexpr float kDefaultFOV = 60.0f;
    static constexpr float kDefaultNear = 0.1f;
    static constexpr float kDefaultFar = 2500.0f;

    bool m_ViewChanged = false;
    bool m_ProjectionChanged = false;
    CameraConfig m_Config;
    glm::vec3 m_Eye{0.0f};
    glm::vec3 m_Up{0.0f};
    glm::vec3 m_Target{0.0f};
    float m_Radius = 0.0f;
    float alpha = 0.0f;
    float beta = 0.0f;
    float m_TargetAlpha = 0.0f;
    float m_TargetBeta = 0.0f;
    float m_AlphaRate = 0.0f;
    float m_BetaRate = 0.0f;
    float m_AlphaOffset = 0.0f;
    float m_BetaOffset = 0.0f;
    int m_StepPhase = 0;
    float m_IdleCountdown = 0.0f;
    bool m_Idle = false;
    float m_NodTime = 0.0f;
    float m_LastNod = 0.0f;
    float m_LastSideNod = 0.0f;
    float m_SideSwayOffset = 0.0f;
    float m_SideSwayVelocity = 0.0f;
    float m_SideSwayImpulse = 0.0f;
    float m_BobOffset = 0.0f;
    float m_BobVelocity = 0.0f;
    float m_BobImpulse = 0.0f;
    float m_Speed = 0.0f;
    float m_Near = 0.0f;
    float m_Far = 0.0f;
    float m_FOV = 0.0f;
    float m_FOVY = 0.0f;
    glm::mat4 m_Projection{1.0f};
    glm::mat4 m_View{1.0f};
    glm::mat4 m_Ortho{1.0f};

    // What the camera's sway asks of the game it looks at, which the engine cannot name: the player's footstep,
    // and whether the player walks or jumps. The composition root sets both; without them the bob is silent and
    // only the left button counts as activity.
    using FootstepFn = void (*)();
    static inline FootstepFn s_Footstep = nullptr;
    using ActivityFn = bool (*)();
    static inline ActivityFn s_IsPlayerActive = nullptr;
    // Where the game puts the eye instead of the orbit's point, given the target and that point: the follow camera
    // comes in closer rather than look from inside a block of the level. Unset, the eye is the orbit's point.
    using EyeFn = glm::vec3 (*)(const glm::vec3& target, const glm::vec3& orbitEye);
    static inline EyeFn s_ClearEye = nullptr;

    static Camera& Instance();

    // Reads CamConfig.xml (the given path, or the game's) into m_Config; false, after a message, when it cannot.
    bool LoadConfig(const std::string& path = kConfigPath);
    // The same from the file's text; path names it in messages.
    bool ParseConfig(const std::string& text, const std::string& path);
    void Reset(const std::string& configPath = kConfigPath);
    // Places the eye (the orbit's point, or where s_ClearEye moves it) and rebuilds the view matrix. A view that
    // would not be a number (the eye on the target, a radius of 0) keeps the last good one.
    void UpdateView();
    void Orbit(int dx, int dy);
    void OrbitScaled(int dx, int dy, float s);
    void OrbitSmooth(int dx, int dy, float s);
    void UpdateSmoothOrbit(float dt);
    // One frame of sway, bob and idle nod with the frame time of the game: the player's walking and jumping and the
    // left button keep the camera awake.
    void UpdateIdleSway();
    // The same with a given frame time; activity is whatever keeps the camera awake besides its own angles.
    void UpdateIdleSway(float dt, bool activity);
    void BobForward(float walkTime);
    void BobBackward(float walkTime);
    // A size or field of view that is not positive keeps the last projection (after a message).
    void SetPerspective(int width, int height);
    void SetOrtho(int width, int height);

    void WrapAlpha();
    void ClampBeta();

    // The eye position that alpha, beta (with their offsets), radius and target give.
    glm::vec3 ComputeEye() const;

private:
    // One half-step of the walking bob: down or up, entering the given step phase.
    void BobStep(bool down, int phase);
};
} // namespace ZENDAR
