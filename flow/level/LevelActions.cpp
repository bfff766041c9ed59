/*
 * Carries out single actions on the running level by changing the shared player, object manager,
 * particle manager or audio manager. Several check their input before touching anything, so a bad
 * name, fade type or position leaves the state as it was. A level change is only requested here,
 * through a flag set after the new level is current.
 */
#include "flow/level/LevelActions.h"

#include "engine/AudioMgr.h"
#include "engine/ParticleMgr.h"
#include "flow/level/LevelRequests.h"
#include "world/GameObjMgr.h"
#include "world/LevelNames.h"
#include "world/PHYComponent.h"
#include "world/Player.h"
#include "world/Prop.h"

#include <algorithm>
#include <iostream>

namespace ZENDAR
{

bool NamesALevel(const std::string& levelName)
{
    if (levelName == "END_OF_LEVEL")
        return true;
    // The same match as the manager's: by level code, so "1-2" and "1-2 The Title" both name level 1-2.
    const std::string code = LevelCode(levelName);
    return std::any_of(std::begin(LevelNames), std::end(LevelNames),
                       [&code](const std::string& title) { return LevelCode(title) == code; });
}

void GoToLevel(const std::string& levelName)
{
    if (!NamesALevel(levelName))
    {
        std::cout << "GoToLevel: there is no level \"" << levelName << "\"; the level goes on." << std::endl;
        return;
    }
    // The saved position belongs to the level being left and must not serve as a respawn point in
    // the next.
    Player::Instance().m_HasCheckpoint = false;
    GameObjMgr::Instance().SetLevel(levelName);
    EndOfLevelRequested = true;
}

void MoveProp(const std::string& propName, float wait, float speed, float x, float y, float z)
{
    if (Prop* prop = GameObjMgr::Find(GameObjMgr::Instance().m_PropMap, propName))
        prop->RequestMove(wait, speed, glm::vec3(x, y, z));
}

void SaveCheckpoint(float x, float y, float z)
{
    Player& player = Player::Instance();
    player.m_HasCheckpoint = true;
    player.m_CheckpointPos = glm::vec3(x, y, z);
    AudioMgr::GetInstance()->Play("SFX_CHECKPOINT", 0);
}

void KillPlayer()
{
    Player& player = Player::Instance();
    // Repeated calls during one fall must not start it again.
    if (!player.m_IsFalling)
        player.Fall();
}

ParticleSystem* EmitParticleAtObject(const std::string& effectName, const GameObjInst* object,
                                     ParticleSystem* system)
{
    ParticleMgr* particles = ParticleMgr::GetInstance();
    if (object == nullptr || particles->FindEffect(effectName) == nullptr)
        return nullptr;
    // Asked before the pointer is used, since a caller may keep it longer than the system lives.
    if (!particles->Contains(system))
        system = particles->createParticleSystem(effectName);
    system->m_position = object->m_PHYComponent->m_Position;
    // A reused system would otherwise carry on with the timer and count of its last run.
    system->m_emitTimer = system->m_effect.emissionRate;
    system->m_effect.emissionCount = 0;
    system->m_isActive = true;
    return system;
}

bool IsFadeType(const std::string& fadeType)
{
    return fadeType == "FadeIn" || fadeType == "FadeOut";
}

void StartScreenTransition(const std::string& fadeType, const std::string& name, float seconds)
{
    if (!IsFadeType(fadeType))
    {
        std::cout << "Unknown fade type input: \"" << fadeType << "\"" << std::endl;
        return;
    }
    // Only two words get this far, so anything but "FadeIn" means "FadeOut" and passes false.
    GameObjMgr::Instance().FadeOverlay(name, fadeType == "FadeIn", seconds);
}

void PlacePlayerAtRest(const glm::vec3& position)
{
    // Checked before the body is touched, so a refused position leaves its speed alone too.
    if (!PHYComponent::IsFinite(position))
        return;
    PHYComponent& body = *Player::Instance().m_PHYComponent;
    body.SetPosition(position);
    body.Reset();
}

} // namespace ZENDAR
