// The one player character, the heroine the user steers. It walks relative to the camera, jumps, falls, lands,
// dies and respawns at the level start or at a checkpoint; with the mouse it extracts the ability of the
// interactable under the crosshair, gives its held ability to another and cycles an interactable's abilities. It is
// also the input listener that hears the mouse buttons.
//
// Its behaviour lives in three files: Player.cpp (record, layout, frame update), PlayerMovement.cpp (walking,
// jumping, landing, death and respawn, footsteps) and PlayerAbilities.cpp (mouse actions and ability transfers).
#pragma once

#include "world/GameObjInst.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace GRAPHICS
{
struct ParticleEffect;
}

namespace ZENDAR
{

class Interactable;
class ParticleSystem;

class Player : public GameObjInst, public IListener
{
public:
    // The class's reflection record, made once at start-up.
    static void RegisterMeta();
    static const std::string kClassName;
    // Reach of every ability action, squared: an interactable 5 units away or more is out of reach.
    static constexpr float kReachSquared = 25.0f;
    static constexpr float kWalkSpeed = 2.5f;
    static constexpr float kBackwardFactor = 0.8f;
    static constexpr float kJumpStrength = 175.0f;

    static Player& Instance();

    // The frame update: the death clock, the model matrix and volumes, and any ability in flight.
    void Update(double* dt) override;
    const std::string& GetClassName() const override { return kClassName; }
    int GetTypeID() const override;
    // The common attributes, then "ActiveAbilities"; the loaded position and abilities become the start ones.
    void LoadClassFromXML(tinyxml2::XMLElement* element) override;
    void SaveToXML(tinyxml2::XMLElement* element) const override;
    void ApplyInitData(const GameObjInitData& data) override;

    // Mouse buttons (as an input listener) and relayed notifications: acts on the buttons outside editor mode
    // and pause, then passes a copy on to the player's own listeners.
    void OnNotify(INotification* notification) override;
    void OnNotify(Notification* notification) override;

    // --- movement (PlayerMovement.cpp) ---
    // Walks once per physics step along the frame's forward and strafe input, which it consumes.
    void Move();
    // Before a further physics step of a slow frame: the same walk again, as the keys the frame began with would
    // give it, unless the player has left the ground in between (in the air the keys give no walk).
    void RepeatWalk();
    void Jump(float strength);
    // Called at the end of every physics step: airborne when the step found no ground under the player.
    void SetIsJumping(bool airborne);
    void Fall();
    void Die();
    void Respawn();
    // The level start: on the ground at the start position with the start abilities.
    void Reset();
    void PlayFootstep();
    void PlayJumpSound();

    // --- abilities (PlayerAbilities.cpp) ---
    // Finds a listed effect by name; the particle manager's list, replaceable where there is none.
    using EffectFinder = GRAPHICS::ParticleEffect* (*)(const std::string& name);
    static EffectFinder s_FindEffect;

    // The interactable under the screen centre, or null. Trigger volumes never hide one behind them.
    static Interactable* PickInteractable();
    // Every action needs the target within reach of the player.
    bool InReach(const GameObjInst* target) const;
    // The left-button action on the interactable under the crosshair.
    void UseAbility();
    // The same on a given target: extract when holding nothing, give when holding an ability.
    void UseAbilityOn(Interactable* target);
    // Both start a transfer with m_Target.
    void Extract();
    void Give();
    // Sends the held ability back to the interactable it came from.
    void DropAbility();
    // Advances an ability in flight; its middle event (absorb or receive) and its end happen here.
    void TransferTick(float dt);
    void Absorb();
    void Receive();
    // The crosshair shows the held ability.
    void UpdateAbilityIcon();
    // Ends a transfer in flight at once: an ability that has not arrived goes back to where it came from (to the
    // player when that object is gone), so nothing is lost and nothing acts on an object of a level that is gone.
    void CancelTransfer();
    // The target of the last extract or give while the level still lists it alive under its name, else null
    // (and the target is dropped).
    Interactable* LiveTarget();
    void SetTarget(Interactable* target);

    glm::vec3 m_CheckpointPos{0.0f};
    glm::vec3 m_StartPos{0.0f};
    glm::vec3 m_LookAt{0.0f};
    uint32_t m_SavedAbilities = 0;
    bool m_HasCheckpoint = false;
    bool m_IsJumping = false;
    bool m_IsSlowed = false;
    bool m_IsFalling = false;
    bool m_IsDead = false;
    bool m_IsDying = false;
    bool m_IsJustDying = false;
    bool m_IsExtracting = false;
    bool m_IsGiving = false;
    bool m_IsTransferring = false;
    bool m_TransferMidDone = false;
    bool m_JumpPending = false;
    uint8_t m_GroundedSteps = 0;
    float m_DeathDuration = 2.0f;
    float m_TransferTime = 0.0f;
    float m_TransferMidTime = 0.0f;
    float m_DeathTimer = 0.0f;
    uint32_t m_TransferAbility = 0;
    int32_t m_LastMoveStep = 0;
    glm::vec3 m_StepWalk{0.0f}; // what the last walk added to the body's movement input
    ParticleSystem* m_Particles = nullptr; // owned by the particle manager
    Interactable* m_Target = nullptr;
    std::string m_TargetName; // how m_Target is found again: objects of a freed level are gone
    uint32_t m_ActiveAbilities = 0;
    double m_JumpReadyTime = 0.0;
    glm::vec3 m_MoveDirection{0.0f};
    glm::vec3 m_AbsorbFrom{0.0f};
    glm::vec3 m_AbsorbPoint{0.0f};
    glm::vec3 m_AbsorbVelocity{0.0f};
    glm::vec3 m_ForwardInput{0.0f};
    glm::vec3 m_StrafeInput{0.0f};
    std::vector<std::string> m_FootstepSounds;

private:
    Player();
    ~Player() override = default;

    // Copies the named effect into the player's particle system with its texture; false (the system keeps what
    // it had) when there is no system or no such effect.
    bool LoadEffect(const char* effectName);
    // The loaded effect of the player's system, or null without a system.
    GRAPHICS::ParticleEffect* Effect();
    // Places the system, switches it on and makes it emit at its next update.
    void StartEmitting(const glm::vec3& position);
    // The transfer times from the loaded effect: an extract or return (lifeFirst) or a give.
    void StartTransfer(const glm::vec3& position, bool lifeFirst);
    void FinishTransfer();
    // The held ability becomes `ability` unless the player already holds one, which then stays.
    void TakeAbility(uint32_t ability);
};

// The crosshair texture for a held ability; null for the abilities the crosshair does not show (it keeps its icon).
const char* AbilityIconTexture(uint32_t heldAbility);
// The effects that show each ability travelling; null for an ability without effects.
const char* ExtractEffectName(uint32_t ability);
const char* GiveEffectName(uint32_t ability);
const char* ReceiveEffectName(uint32_t ability);

} // namespace ZENDAR
