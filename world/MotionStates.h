// How the level's straight-line movers travel: props sent to a point by a trigger and interactables patrolling
// their waypoints. Both push their body through its movement input once per physics step, judge arrival by how far
// along the leg they are, and snap onto the goal on arrival, carrying a player who stands on them. The helpers
// here are that shared motion; the interactable's "patrol" and "wait" states are built on them.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>

namespace ZENDAR
{
class GameObjInst;
class PHYComponent;

// How far along the leg from `from` to `to` the position is, measured on the leg's direction: 0 at `from`, 1 at
// `to`, negative behind `from` (a mover pushed back past its start) and above 1 beyond `to`. False for a leg of no
// length, which has no direction: such a leg never reports progress.
bool LegFraction(const glm::vec3& from, const glm::vec3& to, const glm::vec3& position, float& fraction);

// Adds the push to the body's movement input unless the body was pushed already in the current physics step;
// lastStep keeps the step count of the last push. A push that is not a finite vector is dropped.
void PushOncePerStep(PHYComponent& body, const glm::vec3& push, int32_t& lastStep);

// Puts the body exactly on the goal; when it carries the player, the player moves by the same snap. Nothing when
// the goal is not a finite vector.
void SnapOnto(PHYComponent& body, const glm::vec3& goal);

// The prop's states. "Moving": once the move's delay has passed, travel from where the move began toward the
// target at the move's speed, and on 99.99 % of the way snap onto it and stop ("NotMoving"); a path of no length
// arrives at once. "NotMoving": the start of the next path follows the prop.
void PropMovingUpdate(GameObjInst* owner, double* dt);
void PropNotMovingUpdate(GameObjInst* owner, double* dt);

// The interactable's motion states (its StateMachine's "patrol" and "wait"), working on its Motion data.
// "patrol": travel from the previous waypoint toward the target one at twice the waypoint speed; on arrival (the
// square root of the leg fraction at 0.999, which is 99.8 % of the way) snap onto it, or give up where the object stands
// once the leg has taken its length over the speed; then rest in "wait".
void PatrolUpdate(GameObjInst* owner, double* dt);
// Leaving "patrol": the next waypoint becomes the target, round to the first after the last.
void PatrolExit(GameObjInst* owner);
// "wait": back to "patrol" once the rest has lasted the wait limit.
void WaitUpdate(GameObjInst* owner, double* dt);
} // namespace ZENDAR
