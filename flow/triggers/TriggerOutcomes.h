// The twenty actions a trigger can run when it fires: change level, move a prop, teleport or kill the player, save
// a checkpoint, play or stop a sound, show or hide an overlay, Baka or the HUD, emit particles, fade the screen,
// toggle the journal or the player's input. Each prints its fixed log line (where it has one) and then acts.
// Objects are looked up by name when the outcome runs, in the level that is running; a name that level lacks, a
// texture, a sound or an effect that is not loaded makes the outcome do nothing.
#pragma once

#include "flow/triggers/ReflectedTriggerPart.h"

#include <glm/glm.hpp>

#include <string>

namespace ZENDAR
{
class ParticleSystem;

// "GoToLevel": the named level next (through GoToLevel).
class EndOfLevelOutcome : public ReflectedOutcome<EndOfLevelOutcome>
{
public:
    void Invoke() override;
    std::string m_LevelName;
};

// "ReturnAbility": the player's held ability goes back where it came from.
class ResetPlayerAbilityOutcome : public ReflectedOutcome<ResetPlayerAbilityOutcome>
{
public:
    void Invoke() override;
};

// "Move": the prop waits, then travels to the target.
class MovePropOutcome : public ReflectedOutcome<MovePropOutcome>
{
public:
    void Invoke() override;
    std::string m_PropName;
    float m_Wait = 0.0f;
    float m_Speed = 0.0f;
    glm::vec3 m_Target{0.0f};
};

// "Teleport": the player stands at the position, at rest.
class TeleportOutcome : public ReflectedOutcome<TeleportOutcome>
{
public:
    void Invoke() override;
    glm::vec3 m_Position{0.0f};
};

// "ToggleJournal": opens the journal, or closes it when open.
class JournalOutcome : public ReflectedOutcome<JournalOutcome>
{
public:
    void Invoke() override;
};

// "SaveCheckPoint": the player respawns one unit above the position (its trigger's, when the file was read).
class SaveCheckpointOutcome : public ReflectedOutcome<SaveCheckpointOutcome>
{
public:
    void Invoke() override;
    glm::vec3 m_Position{0.0f};
};

// "EmitParticle": the effect emits at the named trigger. The outcome keeps the one system it started and
// restarts it on every later firing, so a looping trigger never piles systems up.
class EmitParticleOutcome : public ReflectedOutcome<EmitParticleOutcome>
{
public:
    void Invoke() override;
    std::string m_TriggerName;
    std::string m_EffectName;
    ParticleSystem* m_System = nullptr; // owned by the particle manager; used only while it still holds it
};

// "PlaySFX": the sound at its volume, once or looping until stopped.
class PlaySFXOutcome : public ReflectedOutcome<PlaySFXOutcome>
{
public:
    void Invoke() override;
    std::string m_SoundID;
    bool m_Loop = false;
    float m_Volume = 0.0f;
};

// "StopSFX".
class StopSFXOutcome : public ReflectedOutcome<StopSFXOutcome>
{
public:
    void Invoke() override;
    std::string m_SoundID;
};

// "SetTexture": the prop is drawn with another texture.
class SetTextureOutcome : public ReflectedOutcome<SetTextureOutcome>
{
public:
    void Invoke() override;
    std::string m_PropName;
    std::string m_TextureID;
};

// "KillPlayer": the player falls to its death.
class KillPlayerOutcome : public ReflectedOutcome<KillPlayerOutcome>
{
public:
    void Invoke() override;
};

// "SetTransition": the named black screen fades in ("FadeIn", to black) or out ("FadeOut", from black).
class SetTransitionOutcome : public ReflectedOutcome<SetTransitionOutcome>
{
public:
    void Invoke() override;
    std::string m_TransitionName;
    std::string m_FadeType;
    float m_Seconds = 0.0f;
};

// "PlacePlayerAt": the player stands where the named trigger is, at rest.
class PlacePlayerOutcome : public ReflectedOutcome<PlacePlayerOutcome>
{
public:
    void Invoke() override;
    std::string m_TargetTriggerName;
};

// "Show": the texture fades in as a named overlay at pixel (x, y) from the window's top left.
class ShowOutcome : public ReflectedOutcome<ShowOutcome>
{
public:
    void Invoke() override;
    std::string m_OverlayName;
    std::string m_TextureID;
    float m_Seconds = 0.0f;
    int m_X = 0;
    int m_Y = 0;
};

// "Hide": the named overlay fades out.
class HideOutcome : public ReflectedOutcome<HideOutcome>
{
public:
    void Invoke() override;
    std::string m_OverlayName;
};

// "ShowBaka": the guide appears with its particles (in a level that has the guide).
class ShowBaka : public ReflectedOutcome<ShowBaka>
{
public:
    void Invoke() override;
};

// "HideBaka".
class HideBaka : public ReflectedOutcome<HideBaka>
{
public:
    void Invoke() override;
};

// "ShowCrosshair": the HUD, crosshair included, is drawn again.
class ShowCrosshair : public PlainOutcome<ShowCrosshair>
{
public:
    void Invoke() override;
};

// "HideCrosshair".
class HideCrosshair : public PlainOutcome<HideCrosshair>
{
public:
    void Invoke() override;
};

// "TogglePlayerInput": the player's walking keys on or off; the camera and the level go on either way.
class TogglePlayerInput : public PlainOutcome<TogglePlayerInput>
{
public:
    void Invoke() override;
    bool m_Enabled = false;
};

} // namespace ZENDAR
