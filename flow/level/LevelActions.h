// What can be done to the running level from outside it: go to another level, move a prop, save a checkpoint, kill
// or place the player, emit particles at an object, fade a black screen. Trigger outcomes run these, and screens
// share them (the journal's next-level button goes to the next level through GoToLevel).
#pragma once

#include <glm/glm.hpp>

#include <string>

namespace ZENDAR
{
class GameObjInst;
class ParticleSystem;

// Whether GoToLevel can go there: "END_OF_LEVEL" (the credits), or a title whose level code is a level's.
bool NamesALevel(const std::string& levelName);

// The checkpoint goes, the named level becomes current ("END_OF_LEVEL": the credits), and the level state is asked
// to fade out and build it. A name that is no level is reported and changes nothing: the level would only restart.
void GoToLevel(const std::string& levelName);

// The prop of that name waits, then travels to the target at the speed; nothing when the level has no such prop.
void MoveProp(const std::string& propName, float wait, float speed, float x, float y, float z);

// The player respawns here from now on, and hears that it does.
void SaveCheckpoint(float x, float y, float z);

// The player falls to its death, unless it is already falling.
void KillPlayer();

// The named effect emitting at the object's position. `system`, when the particle manager still holds it, is
// restarted there instead of a new one being made, so that a trigger firing again and again keeps one system.
// Returns the emitting system; null (and nothing happens) without an object or for an effect the list lacks.
ParticleSystem* EmitParticleAtObject(const std::string& effectName, const GameObjInst* object,
                                     ParticleSystem* system = nullptr);

// Fades the full-window black screen named `name` over `seconds`: "FadeIn" darkens the level to black, "FadeOut"
// clears it from black (and the screen goes once clear). Any other fade type is reported and changes nothing.
void StartScreenTransition(const std::string& fadeType, const std::string& name, float seconds);
bool IsFadeType(const std::string& fadeType);

// Moves the player there and stops it: whatever speed it had (a fall, a jump) does not carry over. Nothing when a
// coordinate is not a finite number.
void PlacePlayerAtRest(const glm::vec3& position);
} // namespace ZENDAR
