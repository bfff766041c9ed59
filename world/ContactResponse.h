// The collision passes the physics step runs between pairs of bodies, and the responses they leave with a body.
//
// A pass sweeps the moving body's oriented box against the other's over the step (only the moving side has a
// velocity: its momentum), pushes the player out of a box it already sinks into, and either responds at once
// (the boxes touch now) or records the hit as the body's pending hit when it comes earlier than the one it has.
// Times of impact are seconds from the start of the step.
#pragma once

#include "world/BV.h"

#include <glm/glm.hpp>

namespace ZENDAR
{

class GameObjInst;

namespace Contact
{
// A sweep time at or below this means the boxes touch now.
constexpr float kTouchTime = 1.1920929e-6f;
constexpr float kPushOutEnvironment = 0.001f;
constexpr float kPushOutMover = 0.0001f;
// The player leaves an interactable by its depth less this.
constexpr float kInteractableKeep = 0.001f;
// The player stops this far from the touched face.
constexpr float kBackOff = 0.001f;
// Every body's oriented box is kept this much larger than its model's, so resting contacts register.
constexpr float kBoxGrowth = 0.02f;
constexpr float kGroundNormalY = 0.5f;
constexpr float kUprightAxisY = 0.8f;
constexpr float kTopBand = 0.9f;
constexpr float kStepUpRate = 0.1f;
constexpr float kStepUpBias = 0.0001f;
// A body moves this share of the way to its contact.
constexpr float kApproach = 0.9f;
constexpr float kMinApproachTime = 1.1920929e-7f;
constexpr float kFaceSkin = 0.01f;
constexpr float kFaceProbe = 0.2f;
constexpr float kTopFaceTolerance = 1e-6f;
} // namespace Contact

// The passes, as the step calls them with the step length.
void CollidePlayerWithEnvironment(GameObjInst* player, GameObjInst* environment, float dt);
void CollidePlayerWithProp(GameObjInst* player, GameObjInst* prop, float dt);
void CollidePlayerWithInteractable(GameObjInst* player, GameObjInst* interactable, float dt);
void CollideInteractableWithProp(GameObjInst* interactable, GameObjInst* prop, float dt);
// Two interactables that already overlap each lose the momentum that drives them into the other.
void StopInteractablePair(GameObjInst* first, GameObjInst* second);

// The responses a pass stores with a body, called as response(object, step length) while its hit object is set.
void RespondPlayerToStatic(GameObjInst* object, float dt);
// As RespondPlayerToStatic, and the mover touched learns that it carries the player along that face.
void RespondPlayerToMover(GameObjInst* object, float dt);
void RespondObjectToObject(GameObjInst* object, float dt);

// Up to the contact, refit, slide along the face, step up a low ledge, ground on an upward face, notify.
void PlayerCollisionResponse(GameObjInst* object, float t, float dt, const glm::vec3& momentum,
                             const glm::vec3& faceNormal);
// Most of the way to the contact, slide along the face, notify; the volumes are not refitted.
void ObjectCollisionResponse(GameObjInst* object, float t, const glm::vec3& momentum, const glm::vec3& faceNormal);

// The outward normal of the face of b that a touches, and its index (2i for the positive face of b's axis i,
// 2i + 1 for the negative one). A contact on b's top face wins over a side face the nearest point also reaches.
// Always true.
bool FindContactFace(const OBB& a, const OBB& b, glm::vec3& normal, int& faceIndex, float probe = Contact::kFaceProbe);

// The model matrix from the body's position, then the body's volumes from the model's under the object's
// transform, the box grown by kBoxGrowth. An object without a model keeps its volumes as they are (rather than
// grow them without end).
void RefitBodyVolumes(GameObjInst* object);

} // namespace ZENDAR
