// The guide character: the one AI of the game. It hovers beside the player, follows when left behind, slips out of
// the camera's view when the player starts moving, comes in front of the camera while a dialog line plays, plays a
// small idle flight when nothing happens, and plays the scripts that the level's waypoints queue for it. Its
// behaviour is the table of six state functions and their transitions below, run by the AI machinery; a particle
// system follows it.
#pragma once

#include "world/AI.h"

namespace ZENDAR
{
class ParticleSystem;

// Seconds in Baka_Idle since it was last entered.
extern float g_BakaIdleTime;
// Countdown before the guide may move aside again.
extern float g_BakaAsideTimer;
// Countdown between approaches to the camera while talking.
extern float g_BakaTalkTimer;
// The idle flight has played out.
extern bool g_BakaIdleAnimDone;

// The states. Each but Baka_RevertState enters, updates and exits by the AI's phase.
void Baka_Idle(AI* ai);
void Baka_FollowPlayer(AI* ai);
void Baka_TalkingToPlayer(AI* ai);
void Baka_PlayIdleAnimation(AI* ai);
void Baka_PlayingScript(AI* ai);
// Goes back to the state that ran before the one that exited last.
void Baka_RevertState(AI* ai);

class Baka : public AI
{
public:
    // The class's reflection record, made once at start-up.
    static void RegisterMeta();
    static const std::string kClassName;
    // The particle effect that follows the guide.
    static const char* const kParticleEffect;

    // The single Baka; also the factory's creator for "Baka", so creating one hands out this object.
    static Baka& Instance();
    static GameObjInst* Create();

    void Update(double* dt) override;
    // The object's own class name: it is built as an AI and then renamed.
    const std::string& GetClassName() const override { return m_ClassName; }
    int GetTypeID() const override;
    // Gravity on, passable, free-moving with collision checks, speeds 3 and 5, idle, its state table.
    void Init() override;
    // The common data, then a new particle system sized to the guide.
    void ApplyInitData(const GameObjInitData& data) override;
    // Hands the particle system back: the level's free destroys every system, and the guide must never be left
    // pointing at one.
    void Kill() override;
    // The hover entry beside the player and the transition table; building it twice builds the same.
    void InitStates() override;

    // The level start: no actions, no scripts, idle with a fresh table, the bob's base at the player's height.
    // Phase, speeds and flags stay.
    void Reset();
    // The ShowBaka and HideBaka outcomes: alive and its particles on (emitting afresh), or neither.
    void SetShown(bool shown);

    ParticleSystem* m_Particle = nullptr; // owned by the particle manager

private:
    Baka();
    void DropParticles();
};

} // namespace ZENDAR
