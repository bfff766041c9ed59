#include "world/ContactResponse.h"

#include "world/GameObjInst.h"
#include "world/Intersection.h"
#include "world/PHYComponent.h"
#include "world/PhysicsMgr.h"
#include "world/RayCast.h"
#include "world/Sweep.h"

#include "engine/Transform.h"
#include "world/GFXComponent.h"

#include <cfloat>
#include <cmath>

namespace ZENDAR
{

namespace
{
const glm::vec3 kResting(0.0f);

const OBB& BoxOf(const GameObjInst* object)
{
    return object->m_PHYComponent->m_BVSet->m_OBB;
}

const BS& SphereOf(const GameObjInst* object)
{
    return object->m_PHYComponent->m_BVSet->m_BS;
}

// A contact that touches now is answered at once. The body's earlier pending hit, when it had one, is put back
// afterwards so the step still resolves it; when it had none, this contact stays pending and the step's resolve
// pass answers it a second time. Resting contacts rely on that second answer: it is what keeps a player who
// stands still settled on the floor and lifts a walking player over a low ledge at its tuned rate.
void RespondNow(GameObjInst* object, GameObjInst* other, float recordedTime, ResponseFn response, float dt)
{
    PHYComponent& body = *object->m_PHYComponent;
    const float savedTime = body.m_HitTime;
    GameObjInst* const savedObject = body.m_HitObject;
    const ResponseFn savedResponse = body.m_Response;
    body.m_HitTime = recordedTime;
    body.m_HitObject = other;
    body.m_Response = response;
    response(object, dt);
    if (savedObject)
    {
        body.m_HitTime = savedTime;
        body.m_HitObject = savedObject;
        body.m_Response = savedResponse;
    }
}

void RecordIfEarlier(PHYComponent& body, float t, GameObjInst* other, ResponseFn response)
{
    if (t < body.m_HitTime)
    {
        body.m_HitTime = t;
        body.m_HitObject = other;
        body.m_Response = response;
    }
}

// The sum of the components' sizes: never less than the vector's length, and no root to take.
float Reach(const glm::vec3& v)
{
    return std::fabs(v.x) + std::fabs(v.y) + std::fabs(v.z);
}

// Whether two boxes, the first moving at `velocity` for dt, can touch within the step at all: each box lies in a
// sphere of radius Reach(half extents) about its centre, so centres farther apart than both radii and the way
// travelled never meet. It rejects nothing the box sweep would accept and saves the sweep for the many pairs far
// apart.
bool MayMeet(const OBB& a, const OBB& b, const glm::vec3& velocity, float dt)
{
    const glm::vec3 between = b.m_WorldCenter - a.m_WorldCenter;
    const float reach = Reach(a.m_HalfExtents) + Reach(b.m_HalfExtents) + Reach(velocity) * dt;
    return !(glm::dot(between, between) > reach * reach);
}

// The three player passes differ only in these.
struct PlayerPass
{
    bool needsCollidable;
    float pushThreshold;
    float keep; // the push leaves this much of the depth
    bool touchKeepsSweepTime;
    ResponseFn response;
};

const PlayerPass kEnvironmentPass{false, Contact::kPushOutEnvironment, 0.0f, true, RespondPlayerToStatic};
const PlayerPass kPropPass{true, Contact::kPushOutMover, 0.0f, false, RespondPlayerToMover};
const PlayerPass kInteractablePass{true, Contact::kPushOutMover, Contact::kInteractableKeep, false,
                                   RespondPlayerToMover};

void CollidePlayer(GameObjInst* player, GameObjInst* other, float dt, const PlayerPass& pass)
{
    if (!player->m_IsAlive || (pass.needsCollidable && !other->m_PHYComponent->m_IsCollidable))
        return;
    PHYComponent& body = *player->m_PHYComponent;
    const glm::vec3 v = body.m_Momentum;
    const OBB& own = BoxOf(player);
    const OBB& box = BoxOf(other);
    if (!MayMeet(own, box, v, dt))
        return;
    float t = 0.0f;
    if (!SweepBSvsBS(SphereOf(player), SphereOf(other), v, kResting, dt, t))
        return;
    glm::vec3 normal(0.0f);
    float depth = 0.0f;
    if (!SweepOBBvsOBBWithContact(own, box, v, kResting, dt, t, normal, depth))
        return;

    if (depth > pass.pushThreshold)
    {
        // The normal is made to point from the player into the other box; the player moves against it.
        if (glm::dot(normal, own.m_WorldCenter - box.m_WorldCenter) >= 0.0f)
            normal = -normal;
        body.SetPosition(body.m_Position - normal * (depth - pass.keep));
    }

    if (t <= Contact::kTouchTime)
        RespondNow(player, other, pass.touchKeepsSweepTime ? t : 0.0f, pass.response, dt);
    else
        RecordIfEarlier(body, t, other, pass.response);
}

// The face of the hit box the body touches, kept in the body's per-face record; false without a hit.
bool TouchedFace(GameObjInst* object, glm::vec3& normal)
{
    PHYComponent& body = *object->m_PHYComponent;
    if (!body.m_HitObject)
        return false;
    const OBB& hitBox = BoxOf(body.m_HitObject);
    normal = glm::vec3(0.0f);
    int face = 0;
    FindContactFace(BoxOf(object), hitBox, normal, face);
    if (face >= 0 && face < 6)
        body.m_FaceContacts[face] = FaceContact{&hitBox, normal, true};
    return true;
}

// The lift over a low ledge: only off a box standing upright, when the contact lies in the top tenth of it and
// no higher than the player's own half height above that point.
float StepUpLift(const OBB& own, const OBB& hit)
{
    int upright = -1;
    float best = Contact::kUprightAxisY;
    for (int i = 0; i < 3; ++i)
        if (std::fabs(hit.m_Axes[i].y) > best)
        {
            best = std::fabs(hit.m_Axes[i].y);
            upright = i;
        }
    if (upright < 0)
        return 0.0f;
    glm::vec3 q(0.0f);
    ClosestPointOnOBB(own.m_WorldCenter, hit, q);
    const float r = (q.y - hit.m_WorldCenter.y) / hit.m_HalfExtents[upright];
    const float e = own.m_WorldCenter.y - q.y;
    const float half = own.m_HalfExtents[1];
    // Written so that a flat box (0 / 0) or any other value that is no number never lifts.
    if (!(r >= Contact::kTopBand && e >= 0.0f && e <= half))
        return 0.0f;
    const float lift = (half - e) * Contact::kStepUpRate - Contact::kStepUpBias;
    return lift > 0.0f ? lift : 0.0f;
}
} // namespace

void RefitBodyVolumes(GameObjInst* object)
{
    BuildModelMatrix(object->m_ModelMatrix, object->m_PHYComponent->m_Position, object->m_RotVec,
                     object->m_ScaleVec);
    if (!object->m_GFXComponent || !object->m_GFXComponent->m_Model)
        return;
    object->RefitBoundingVolumes();
    object->m_PHYComponent->m_BVSet->m_OBB.m_HalfExtents += glm::vec3(Contact::kBoxGrowth);
}

void CollidePlayerWithEnvironment(GameObjInst* player, GameObjInst* environment, float dt)
{
    CollidePlayer(player, environment, dt, kEnvironmentPass);
}

void CollidePlayerWithProp(GameObjInst* player, GameObjInst* prop, float dt)
{
    CollidePlayer(player, prop, dt, kPropPass);
}

void CollidePlayerWithInteractable(GameObjInst* player, GameObjInst* interactable, float dt)
{
    CollidePlayer(player, interactable, dt, kInteractablePass);
}

void CollideInteractableWithProp(GameObjInst* interactable, GameObjInst* prop, float dt)
{
    PHYComponent& body = *interactable->m_PHYComponent;
    if (!interactable->m_IsAlive || !body.m_IsCollidable || !prop->m_PHYComponent->m_IsCollidable)
        return;
    if (!MayMeet(BoxOf(interactable), BoxOf(prop), body.m_Momentum, dt))
        return;
    float t = 0.0f;
    if (!SweepBSvsBS(SphereOf(interactable), SphereOf(prop), body.m_Momentum, kResting, dt, t))
        return;
    if (!SweepOBBvsOBB(BoxOf(interactable), BoxOf(prop), body.m_Momentum, kResting, dt, t))
        return;
    if (t <= Contact::kTouchTime)
        RespondNow(interactable, prop, 0.0f, RespondObjectToObject, dt);
    else
        RecordIfEarlier(body, t, prop, RespondObjectToObject);
}

void StopInteractablePair(GameObjInst* first, GameObjInst* second)
{
    // An ethereal object is passable from either side: a wall of mist stops no raft, whichever of the two comes
    // first in the level's list.
    if (!first->m_IsAlive || !first->m_PHYComponent->m_IsCollidable || !second->m_PHYComponent->m_IsCollidable)
        return;
    const BS& a = SphereOf(first);
    const BS& b = SphereOf(second);
    const glm::vec3 between = a.m_Center - b.m_Center;
    const float reach = a.m_Radius + b.m_Radius;
    if (reach * reach < glm::dot(between, between))
        return;
    const OBB& boxA = BoxOf(first);
    const OBB& boxB = BoxOf(second);
    if (!TestOBBvsOBB(boxB, boxA))
        return;
    glm::vec3 n(0.0f);
    int face = 0;
    FindContactFace(boxA, boxB, n, face);
    PHYComponent& bodyA = *first->m_PHYComponent;
    if (glm::dot(n, bodyA.m_Momentum) < 0.0f)
        bodyA.m_Momentum = glm::vec3(0.0f);
    n = glm::vec3(0.0f);
    FindContactFace(boxB, boxA, n, face);
    PHYComponent& bodyB = *second->m_PHYComponent;
    if (glm::dot(n, bodyB.m_Momentum) < 0.0f)
        bodyB.m_Momentum = glm::vec3(0.0f);
}

void RespondPlayerToStatic(GameObjInst* object, float dt)
{
    glm::vec3 n;
    if (!TouchedFace(object, n))
        return;
    const PHYComponent& body = *object->m_PHYComponent;
    PlayerCollisionResponse(object, body.m_HitTime, dt, body.m_Momentum, n);
}

void RespondPlayerToMover(GameObjInst* object, float dt)
{
    glm::vec3 n;
    if (!TouchedFace(object, n))
        return;
    const PHYComponent& body = *object->m_PHYComponent;
    GameObjInst* const mover = body.m_HitObject;
    PlayerCollisionResponse(object, body.m_HitTime, dt, body.m_Momentum, n);
    mover->m_PHYComponent->m_CarriesPlayer = true;
    mover->m_PHYComponent->m_CarryNormal = n;
    PhysicsMgr::Instance().PostCollision(object, mover);
}

void PlayerCollisionResponse(GameObjInst* object, float t, float, const glm::vec3& momentum,
                             const glm::vec3& faceNormal)
{
    PHYComponent& body = *object->m_PHYComponent;
    GameObjInst* const hit = body.m_HitObject;
    body.SetPosition(body.m_Position + t * momentum - Contact::kBackOff * faceNormal);
    // The box follows the body to the contact. The object's own frame update is not run again here: it keeps
    // the per-frame clocks (the death sequence, an ability in flight), which a contact must not advance.
    RefitBodyVolumes(object);

    const float d = glm::dot(faceNormal, momentum);
    if (d <= 0.0f)
        body.m_Momentum = momentum - d * faceNormal;

    if (hit)
    {
        const float lift = StepUpLift(BoxOf(object), BoxOf(hit));
        if (lift > 0.0f)
            body.SetPosition(body.m_Position + glm::vec3(0.0f, lift, 0.0f));
    }

    if (!PlayerGroundedThisStep && faceNormal.y >= Contact::kGroundNormalY)
        PlayerGroundedThisStep = true;
    if (hit)
        PhysicsMgr::Instance().PostCollision(object, hit);
}

void RespondObjectToObject(GameObjInst* object, float)
{
    glm::vec3 n(0.0f);
    PHYComponent& body = *object->m_PHYComponent;
    if (!body.m_HitObject)
        return;
    int face = 0;
    FindContactFace(BoxOf(object), BoxOf(body.m_HitObject), n, face);
    ObjectCollisionResponse(object, body.m_HitTime, body.m_Momentum, n);
}

void ObjectCollisionResponse(GameObjInst* object, float t, const glm::vec3& momentum, const glm::vec3& faceNormal)
{
    PHYComponent& body = *object->m_PHYComponent;
    GameObjInst* const hit = body.m_HitObject;
    if (t > Contact::kMinApproachTime)
        body.SetPosition(body.m_Position + momentum * (t * Contact::kApproach));
    const float d = glm::dot(momentum, faceNormal);
    if (d <= 0.0f)
        body.m_Momentum = momentum - d * faceNormal;
    if (hit)
        PhysicsMgr::Instance().PostCollision(object, hit);
}

bool FindContactFace(const OBB& a, const OBB& b, glm::vec3& normal, int& faceIndex, float probe)
{
    glm::vec3 q(0.0f), p(0.0f);
    ClosestPointOnOBB(a.m_WorldCenter, b, q);
    ClosestPointOnOBB(q, a, p);
    faceIndex = 0;

    bool found = false;
    float bestK = FLT_MAX;
    glm::vec3 topNormal(0.0f);
    int topIndex = 0;
    float topHalf = 0.0f;
    float topY = -2.0f;
    const glm::vec3& m = b.m_WorldCenter;
    for (int i = 0; i < 3; ++i)
    {
        const glm::vec3& u = b.m_Axes[i];
        const float h = b.m_HalfExtents[i];
        const int j = (i + 1) % 3, k = (i + 2) % 3;
        for (int side = 0; side < 2; ++side)
        {
            const glm::vec3 f = side == 0 ? u : -u;
            const int index = 2 * i + side;
            const glm::vec3 plane = m + (h - Contact::kFaceSkin) * f;
            const float behind = glm::dot(p - plane, f);
            const float kDist = probe + behind;
            const glm::vec3 onPlane = p - behind * f - plane;
            const bool inside = std::fabs(glm::dot(onPlane, b.m_Axes[j])) <= b.m_HalfExtents[j] + Contact::kFaceSkin &&
                                std::fabs(glm::dot(onPlane, b.m_Axes[k])) <= b.m_HalfExtents[k] + Contact::kFaceSkin;
            if (!std::isnan(kDist) && kDist >= 0.0f && inside && kDist < bestK)
            {
                bestK = kDist;
                normal = f;
                faceIndex = index;
                found = true;
            }
            if (f.y > topY)
            {
                topY = f.y;
                topNormal = f;
                topIndex = index;
                topHalf = h;
            }
        }
    }

    if (!found)
    {
        normal = topNormal;
        faceIndex = topIndex;
        return true;
    }
    const float s = glm::dot(q - m, topNormal);
    if (s > 0.0f && topHalf - s < Contact::kTopFaceTolerance && faceIndex != topIndex)
    {
        normal = topNormal;
        faceIndex = topIndex;
    }
    return true;
}

} // namespace ZENDAR
