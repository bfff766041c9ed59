/*
 * Carries out what a fired trigger asks for: each Invoke turns the values stored in its outcome
 * into calls or flag changes on the game's shared objects. Nothing is returned to the caller, so a
 * target that cannot be found shows only as an action that does not happen. An outcome may fire
 * repeatedly; apart from the particle outcome, which remembers its system between firings, none
 * changes its own fields.
 */
#include "flow/triggers/TriggerOutcomes.h"

#include "engine/Application.h"
#include "engine/AudioMgr.h"
#include "engine/TextureMgr.h"
#include "flow/hud/HUD.h"
#include "flow/level/LevelActions.h"
#include "world/Baka.h"
#include "world/GFXComponent.h"
#include "world/GameControls.h"
#include "world/GameObjMgr.h"
#include "world/PHYComponent.h"
#include "world/Player.h"
#include "world/PlayerMovementInput.h"
#include "world/Prop.h"
#include "world/Trigger.h"

#include <algorithm>
#include <iostream>

namespace ZENDAR
{

namespace
{
// The level lists the guide only when its layout placed one; otherwise Baka is whatever the last level left.
bool LevelHasBaka()
{
    // Compares addresses, not names: the guide is one shared instance that exists whether or not
    // this level placed it.
    const GameObjMgr::ObjectMap<GameObjInst>& all = GameObjMgr::Instance().m_AllObjects;
    const GameObjInst* baka = &Baka::Instance();
    return std::any_of(all.begin(), all.end(), [baka](const auto& entry) { return entry.second == baka; });
}

bool IsKnownSound(const std::string& id)
{
    return AudioMgr::GetInstance()->FindSound(id) != nullptr;
}
} // namespace

void EndOfLevelOutcome::Invoke()
{
    std::cout << "EndOfLevelOutcome::Invoke()" << std::endl;
    GoToLevel(m_LevelName);
}

void ResetPlayerAbilityOutcome::Invoke()
{
    Player& player = Player::Instance();
    // Zero means no ability is held: nothing is dropped and the loss sound stays silent.
    if (player.m_ActiveAbilities == 0)
        return;
    player.DropAbility();
    AudioMgr::GetInstance()->Play("SFX_ABILITYLOST", 0);
}

void MovePropOutcome::Invoke()
{
    MoveProp(m_PropName, m_Wait, m_Speed, m_Target.x, m_Target.y, m_Target.z);
}

void TeleportOutcome::Invoke()
{
    std::cout << "Teleport::Invoke()" << std::endl;
    PlacePlayerAtRest(m_Position);
}

void JournalOutcome::Invoke()
{
    Application& application = Application::Instance();
    if (application.m_IsJournalOpen)
        application.CloseJournal();
    else
        application.OpenJournal();
}

void SaveCheckpointOutcome::Invoke()
{
    std::cout << "SaveCheckpointOutcome::Invoke()" << std::endl;
    // The lift is applied to the argument only: a position of (2, 3, 4) saves (2, 4, 4) at every
    // firing, and m_Position does not creep upwards.
    SaveCheckpoint(m_Position.x, m_Position.y + 1.0f, m_Position.z);
}

void EmitParticleOutcome::Invoke()
{
    std::cout << "EmitParticleOutcome::Invoke()" << std::endl;
    const Trigger* trigger = GameObjMgr::Find(GameObjMgr::Instance().m_TriggerMap, m_TriggerName);
    // The system from an earlier firing goes in for reuse, and the result replaces it only when
    // non-null, so a call that yields nothing does not lose the system already started.
    if (ParticleSystem* system = EmitParticleAtObject(m_EffectName, trigger, m_System))
        m_System = system;
}

void PlaySFXOutcome::Invoke()
{
    std::cout << "PlaySFX: \"" << m_SoundID << "\"" << std::endl;
    if (!IsKnownSound(m_SoundID))
        return;
    AudioMgr* audio = AudioMgr::GetInstance();
    // The volume is set under the sound's id before playback begins, so the sound does not start
    // at an earlier setting. The second argument of Play is the repeat count: -1 loops without
    // end, 0 plays once.
    audio->SetSoundVolume(m_SoundID.c_str(), m_Volume);
    audio->Play(m_SoundID.c_str(), m_Loop ? -1 : 0);
}

void StopSFXOutcome::Invoke()
{
    std::cout << "StopSFX: \"" << m_SoundID << "\"" << std::endl;
    if (IsKnownSound(m_SoundID))
        AudioMgr::GetInstance()->Stop(m_SoundID.c_str());
}

void SetTextureOutcome::Invoke()
{
    Prop* prop = GameObjMgr::Find(GameObjMgr::Instance().m_PropMap, m_PropName);
    if (prop == nullptr)
        return;
    // An unknown texture would leave the prop drawn with none; it keeps the one it has.
    Texture* texture = TextureMgr::Instance().GetTexture(m_TextureID);
    if (texture == nullptr)
        return;
    // Id and pointer change together; with only one of them set, the component would name one
    // texture and hold another.
    prop->m_GFXComponent->m_TextureID = m_TextureID;
    prop->m_GFXComponent->m_Texture = texture;
}

void KillPlayerOutcome::Invoke()
{
    std::cout << "KillPlayerOutcome::Invoke()" << std::endl;
    KillPlayer();
}

void SetTransitionOutcome::Invoke()
{
    std::cout << "SetTransitionOutcome::Invoke()" << std::endl;
    StartScreenTransition(m_FadeType, m_TransitionName, m_Seconds);
}

void PlacePlayerOutcome::Invoke()
{
    std::cout << "PlacePlayerOutcome::Invoke()" << std::endl;
    // The target's position is read at firing time, so a trigger that has been moved is used where
    // it now stands.
    if (const Trigger* target = GameObjMgr::Find(GameObjMgr::Instance().m_TriggerMap, m_TargetTriggerName))
        PlacePlayerAtRest(target->m_PHYComponent->m_Position);
}

void ShowOutcome::Invoke()
{
    std::cout << "Show \"" << m_OverlayName << "\"" << std::endl;
    GameObjMgr::Instance().ShowOverlay(m_OverlayName, m_TextureID, m_Seconds, static_cast<unsigned>(m_X),
                                       static_cast<unsigned>(m_Y));
}

void HideOutcome::Invoke()
{
    std::cout << "Hide \"" << m_OverlayName << "\"" << std::endl;
    GameObjMgr::Instance().HideOverlay(m_OverlayName);
}

void ShowBaka::Invoke()
{
    std::cout << "ShowBaka()" << std::endl;
    if (LevelHasBaka())
        Baka::Instance().SetShown(true);
}

void HideBaka::Invoke()
{
    std::cout << "HideBaka()" << std::endl;
    if (LevelHasBaka())
        Baka::Instance().SetShown(false);
}

void ShowCrosshair::Invoke()
{
    std::cout << "ShowCrosshair" << std::endl;
    HUD::Instance()->m_IsCrosshairShown = true;
}

void HideCrosshair::Invoke()
{
    std::cout << "HideCrosshair" << std::endl;
    HUD::Instance()->m_IsCrosshairShown = false;
}

void TogglePlayerInput::Invoke()
{
    std::cout << "TogglePlayerInput: " << (m_Enabled ? 1 : 0) << std::endl;
    // Sets the stored value instead of flipping the current one, so firing twice leaves the same
    // result.
    GameControls::GetInstance()->GetPlayerMovementInput()->m_Enabled = m_Enabled;
}

} // namespace ZENDAR
