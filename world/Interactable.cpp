/*
 * Runs the level objects that hold abilities, kept as bits in m_ActiveAbilities, from construction
 * through loading and the frame updates to removal. AddAbility and RemoveAbility apply the
 * immediate effects on collision, alpha, aura and motion, while UpdateDilate works out the scale
 * frame by frame. A load and Init both end in ApplyAbilityState, which derives the same effects
 * from the bits. Each frame the transform and box come first, then scale and motion, and RefitOBB
 * fits the box again while the scale is changing.
 */
#include "world/Interactable.h"

#include "engine/Application.h"
#include "engine/Model.h"
#include "engine/ParticleMgr.h"
#include "engine/TextureMgr.h"
#include "engine/Transform.h"
#include "engine/Utilities.h"
#include "reflection/TypeID.h"
#include "world/ClassRegistry.h"
#include "world/GFXComponent.h"
#include "world/LayoutAttributes.h"
#include "world/MotionStates.h"
#include "world/PHYComponent.h"

#include <glm/gtc/constants.hpp>
#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace ZENDAR
{

std::vector<Interactable*> InteractableList;
std::unordered_map<std::string, Interactable*> InteractableRegistry;

const std::string Interactable::kClassName = "Interactable";
const char* const Interactable::kMotionAuraEffect = "MotionAura7";

namespace
{

// Builds a numbered attribute name: "Waypoint", 2 and "X" give "Waypoint2X". SaveToXML and
// LoadClassFromXML both use it, and both count from 1.
std::string WaypointAttribute(const char* prefix, size_t index, const char* suffix = "")
{
    return prefix + IntToString(static_cast<int>(index)) + suffix;
}
} // namespace

GameObjInst* Interactable::Create()
{
    std::cout << "Interactable::Create()" << std::endl;
    return CreateNamed<Interactable>(kClassName, s_NameCounter, InteractableRegistry);
}

Interactable::Interactable() : m_StateMachine(this)
{
    // Equal limits leave Dilate no range to grow through until a load or an edit sets others.
    m_AbilityData.SD.SetMaxScale(1.0f);
    m_AbilityData.SD.SetMinScale(1.0f);
    m_AbilityData.SD.m_scaleFactor = 3.0f;
    m_AbilityData.ED.m_IsCollidable = true;
    m_AbilityData.MD.m_Wait_Limit = 1.0f;
    m_AbilityData.MD.m_Waypoint_Speed = 2.0f;
    m_PHYComponent->SetHasGravity(false);
    InteractableList.push_back(this);
}

// Undoes the entry made in the constructor and the one made by loading, so that neither the list
// nor the registry keeps a pointer to a destroyed object.
Interactable::~Interactable()
{
    EraseFirst(InteractableList, this);
    EraseRegistryEntry(InteractableRegistry, m_GoInstID, this);
}

namespace
{
// The box an interactable collides with is kept this much larger than its model's on every side.
constexpr float kInteractableBoxGrowth = 0.03f;
} // namespace

void Interactable::Update(double* dt)
{
    PHYComponent& body = *m_PHYComponent;
    if (m_MotionParticles != nullptr)
        m_MotionParticles->m_position = body.m_Position;
    UpdateTransform();
    body.m_BVSet->m_OBB.m_HalfExtents += glm::vec3(kInteractableBoxGrowth);
    body.m_BVSet->m_OBB.UpdateDebugMatrix();
    // This is a pointer to the body's own box and not a copy, so later changes to the box show
    // without another assignment.
    m_GFXComponent->m_OBB = &body.m_BVSet->m_OBB;

    // In the editor the object stands still for placing, but its volumes keep following its transform.
    if (!Application::Instance().m_EditorMode)
    {
        UpdateDilate(static_cast<float>(*dt));
        m_StateMachine.Update(dt);
    }
    // A refit replaces the box grown above, so while the scale changes the margin is the 0.01 of
    // RefitOBB and not 0.03. In the editor UpdateDilate does not run, so a flag raised by
    // AddAbility stays up and the box is refitted here every frame.
    if (body.m_IsResizing)
        RefitOBB();
    // Repeated every frame, so that gravity switched on from elsewhere does not last.
    body.SetHasGravity(false);
}

void Interactable::UpdateBetweenSteps()
{
    // Without a model nothing refits the box, and growing it again would only make it larger with every step.
    PHYComponent& body = *m_PHYComponent;
    if (m_GFXComponent->m_Model != nullptr)
    {
        // This sets the extents afresh from the model, so the growth that follows does not add up
        // over the steps: 0.5 becomes 0.53 each time.
        UpdateTransform();
        body.m_BVSet->m_OBB.m_HalfExtents += glm::vec3(kInteractableBoxGrowth);
    }
    if (Application::Instance().m_EditorMode)
        return;
    double still = 0.0;
    m_StateMachine.Update(&still);
    if (body.m_IsResizing)
        RefitOBB();
}

// With limits 1 and 2, gaining Dilate steps the scale from 1 up to 2, then pulses just below 2;
// losing it steps back down to 1. Only the x scale is compared with the limits, so the object is
// taken to be scaled evenly.
void Interactable::UpdateDilate(float dt)
{
    PHYComponent& body = *m_PHYComponent;
    ScaleData& scale = m_AbilityData.SD;
    if ((m_ActiveAbilities & Dilate) != 0)
    {
        if (m_IsFullSize)
        {
            // A one-second wave between 0.96 and 1.0 times the maximum.
            const float amplitude = 0.02f * scale.m_maxScale;
            // The wrap keeps the phase in [0, 1). With a maximum of 2 the amplitude is 0.04 around
            // 1.96: a phase of 0.25 gives 2.0 and 0.75 gives 1.92, so the pulse does not pass the
            // maximum. The limit is read every frame, so a changed maximum applies at once.
            m_PulseTime = std::fmod(m_PulseTime + dt, 1.0f);
            const float s = (scale.m_maxScale - amplitude) +
                            amplitude * std::sin(glm::two_pi<float>() * m_PulseTime);
            m_ScaleVec = glm::vec3(s);
            return;
        }
        // Has to be raised before the step, because RefitOBB returns at once while the flag is
        // down.
        body.m_IsResizing = true;
        if (scale.m_maxScale > m_ScaleVec.x)
        {
            ScaleStep(this, dt, scale.m_scaleFactor, m_ScaleVec.x, scale.m_maxScale, true);
            scale.m_abilityDelayCurrent = 0.0f;
            RefitOBB();
        }
        else
        {
            // The frame that finds the maximum reached only ends the growth; the pulse starts with
            // the next one.
            scale.m_abilityDelayCurrent = 0.0f;
            body.m_IsResizing = false;
            m_IsFullSize = true;
        }
        return;
    }

    // Cleared so that Dilate, when it returns, grows from the present scale and does not jump to
    // the pulse. An object resting at its minimum comes through here every frame, and the flag
    // raised next is lowered again below. A scale already under the minimum is left as it is.
    m_IsFullSize = false;
    body.m_IsResizing = true;
    if (m_ScaleVec.x > scale.m_minScale)
    {
        ScaleStep(this, dt, scale.m_scaleFactor, m_ScaleVec.x, scale.m_minScale, false);
        scale.m_abilityDelayCurrent = 0.0f;
        RefitOBB();
    }
    else
    {
        scale.m_abilityDelayCurrent = 0.0f;
        body.m_IsResizing = false;
    }
}

void Interactable::RefitOBB()
{
    PHYComponent& body = *m_PHYComponent;
    const Model* model = m_GFXComponent->m_Model;
    if (!body.m_IsResizing || model == nullptr || model->m_Vertices.empty())
        return;
    // Rebuilt here because the scale may have changed since the frame's UpdateTransform, and the
    // old matrix would give a box of the old size.
    BuildModelMatrix(m_ModelMatrix, body.m_Position, m_RotVec, m_ScaleVec);
    std::vector<glm::vec3> points;
    points.reserve(model->m_Vertices.size());
    for (const Vertex& v : model->m_Vertices)
        points.push_back(glm::vec3(m_ModelMatrix * glm::vec4(glm::vec3(v.position), 1.0f)));
    // The points are already in world space, so the axes that the fit calls model axes are world
    // axes and can be copied straight into the body's box.
    OBB fitted;
    glm::vec3 centre(0.0f);
    fitted.FitToVertices(points, centre);

    OBB& box = body.m_BVSet->m_OBB;
    box.m_WorldCenter = centre;
    for (int k = 0; k < 3; ++k)
        box.m_Axes[k] = fitted.m_ModelAxes[k];
    // The margin also gives a flat model some thickness: a half extent of 0 becomes 0.01. The
    // centre offset is zeroed next, since m_WorldCenter already holds the whole position.
    box.m_HalfExtents = fitted.m_ModelHalfExtents + glm::vec3(0.01f);
    box.m_Center = glm::vec3(0.0f);
    box.UpdateDebugMatrix();
    m_GFXComponent->m_OBB = &box;
}

void Interactable::LoadFromXML(tinyxml2::XMLElement* element)
{
    LoadClassFromXML(element);
}

void Interactable::SaveToXML(tinyxml2::XMLElement* element) const
{
    GameObjInst::SaveToXML(element);
    const AbilityData& a = m_AbilityData;
    Layout::WriteUnsigned(element, "ActiveAbilities", m_ActiveAbilities);
    Layout::WriteFloat(element, "MinScale", a.SD.m_minScale);
    Layout::WriteFloat(element, "MaxScale", a.SD.m_maxScale);
    Layout::WriteFloat(element, "ScaleFactor", a.SD.m_scaleFactor);
    Layout::WriteFloat(element, "ScaleAbilityDelay", a.SD.m_abilityDelay);
    Layout::WriteBool(element, "IsCollidable", a.ED.m_IsCollidable);
    Layout::WriteFloat(element, "EtherealAbilityDelay", a.ED.m_abilityDelay);
    // LoadClassFromXML does not take the alpha from this attribute; ApplyAbilityState sets it from
    // the Ethereal bit.
    Layout::WriteFloat(element, "AlphaVal", m_Alpha);
    Layout::WriteFloat(element, "WaitLimit", a.MD.m_Wait_Limit);
    Layout::WriteFloat(element, "WaypointSpeed", a.MD.m_Waypoint_Speed);
    Layout::WriteFloat(element, "MotionAbilityDelay", a.MD.m_abilityDelay);
    Layout::WriteFloat(element, "WaypointTimer", a.MD.m_PatrolTime);
    const std::vector<Waypoint>& list = a.MD.m_WaypointList;
    Layout::WriteUnsigned(element, "NumOfWaypoint", static_cast<unsigned>(list.size()));
    for (size_t i = 0; i < list.size(); ++i)
    {
        Layout::WriteString(element, WaypointAttribute("WaypointName", i + 1).c_str(), list[i].Name);
        Layout::WriteFloat(element, WaypointAttribute("Waypoint", i + 1, "X").c_str(), list[i].Waypt.x);
        Layout::WriteFloat(element, WaypointAttribute("Waypoint", i + 1, "Y").c_str(), list[i].Waypt.y);
        Layout::WriteFloat(element, WaypointAttribute("Waypoint", i + 1, "Z").c_str(), list[i].Waypt.z);
    }
}

void Interactable::LoadClassFromXML(tinyxml2::XMLElement* element)
{
    // The base is named explicitly: a virtual call would land in this class's LoadFromXML, which
    // calls this method again without end.
    GameObjInst::LoadFromXML(element);
    RegisterReplacingEarlier(InteractableRegistry, InteractableList, this);

    AbilityData& a = m_AbilityData;
    m_ActiveAbilities = Layout::ReadUnsigned(element, "ActiveAbilities");
    // The selection is not saved, so one is picked here from the bits just read.
    CycleAbility();
    // The maximum first, so that a file's new limits apply against the old minimum in that order.
    a.SD.SetMaxScale(Layout::ReadFloat(element, "MaxScale"));
    a.SD.SetMinScale(Layout::ReadFloat(element, "MinScale"));
    a.SD.SetScaleFactor(Layout::ReadFloat(element, "ScaleFactor"));
    a.SD.SetAbilityDelay(Layout::ReadFloat(element, "ScaleAbilityDelay"));
    a.ED.m_IsCollidable = Layout::ReadBool(element, "IsCollidable");
    a.ED.SetAbilityDelay(Layout::ReadFloat(element, "EtherealAbilityDelay"));
    a.MD.m_Wait_Limit = Layout::ReadFloat(element, "WaitLimit");
    a.MD.m_Waypoint_Speed = Layout::ReadFloat(element, "WaypointSpeed");
    a.MD.SetAbilityDelay(Layout::ReadFloat(element, "MotionAbilityDelay"));
    a.MD.m_PatrolTime = Layout::ReadFloat(element, "WaypointTimer");

    int count = Layout::ReadInt(element, "NumOfWaypoint");
    // Each waypoint takes four attributes; a count beyond what the element holds is a damaged file, and
    // believing it would read (and print) billions of missing waypoints.
    int attributes = 0;
    for (const tinyxml2::XMLAttribute* attr = element->FirstAttribute(); attr != nullptr; attr = attr->Next())
        ++attributes;
    // With 30 attributes a count of 1000 is cut to 30 / 4 = 7. A negative count passes this test,
    // but then the loop below does not run.
    if (count > attributes)
    {
        std::cout << "Layout line " << element->GetLineNum() << ": \"NumOfWaypoint\" " << count << " of "
                  << m_GoInstID << " is more than the element holds; " << attributes / 4 << " read." << std::endl;
        count = attributes / 4;
    }
    for (int i = 1; i <= count; ++i)
    {
        glm::vec3 p;
        p.x = Layout::ReadFloat(element, WaypointAttribute("Waypoint", i, "X").c_str());
        p.y = Layout::ReadFloat(element, WaypointAttribute("Waypoint", i, "Y").c_str());
        p.z = Layout::ReadFloat(element, WaypointAttribute("Waypoint", i, "Z").c_str());
        a.MD.AddWaypoint(p);
        a.MD.m_WaypointList.back().Name = Layout::ReadString(element, WaypointAttribute("WaypointName", i).c_str());
    }
    // Comes last because the patrol starts only if the waypoints are already in the list.
    ApplyAbilityState();
}

void Interactable::Init()
{
    std::cout << "Interactable::Init()" << std::endl;
    GameObjInst::Init();
    ApplyAbilityState();
}

void Interactable::Kill()
{
    ParticleMgr::GetInstance()->destroyParticleSystem(m_MotionParticles);
    // Cleared at once, because Update, AddAbility and RemoveAbility use the aura whenever this
    // pointer is not null.
    m_MotionParticles = nullptr;
    GameObjInst::Kill();
}

void Interactable::InitStates()
{
    m_StateMachine.AddState("patrol", &EmptyCallback, &PatrolUpdate, &PatrolExit);
    m_StateMachine.AddState("wait", nullptr, &WaitUpdate, nullptr);
    // "none" has no callbacks, so the object rests in it. The code below starts, stops and tests
    // the motion by these names, so a renamed state has to change there too.
    m_StateMachine.AddState("none", nullptr, nullptr, nullptr);
}

void Interactable::AddAbility(const unsigned& ability)
{
    m_ActiveAbilities |= ability;
    m_CurrentAbility = ability;
    if ((ability & Dilate) != 0)
        m_PHYComponent->m_IsResizing = true; // the Dilate update does the rest
    if ((ability & Ethereal) != 0)
    {
        m_PHYComponent->m_IsCollidable = false;
        m_Alpha = 0.7f;
    }
    if ((ability & Motion) != 0)
    {
        if (m_MotionParticles != nullptr)
        {
            m_MotionParticles->m_isActive = true;
            m_MotionParticles->m_effect.emissionCount = 0;
            m_MotionParticles->m_emitTimer = m_MotionParticles->m_effect.emissionRate; // emits on its next update
        }
        // Only a resting object is started, so adding Motion to one that already patrols or waits
        // does not restart its leg.
        if (m_StateMachine.GetStateName() == "none" && !m_AbilityData.MD.m_WaypointList.empty())
            m_StateMachine.SetState("patrol");
    }
    SetAbilityTexture();
}

void Interactable::RemoveAbility(const unsigned& ability)
{
    // Without this test, removing an ability that is not held would still move the selection on.
    if ((m_ActiveAbilities & ability) == 0)
        return;
    // The bit goes first, so that the cycle cannot land on the ability being removed. If none is
    // left, CycleAbility skips the texture, and the call at the end clears the selection and shows
    // the empty one.
    m_ActiveAbilities &= ~ability;
    CycleAbility();
    if ((ability & Ethereal) != 0)
    {
        m_PHYComponent->m_IsCollidable = true;
        m_Alpha = 1.0f;
    }
    if ((ability & Motion) != 0)
    {
        if (m_MotionParticles != nullptr)
            m_MotionParticles->m_isActive = false;
        m_StateMachine.SetState("none");
    }
    // Without Dilate the Dilate update shrinks the object back to its minimum.
    SetAbilityTexture();
}

unsigned& Interactable::GetCurrentAbility()
{
    if (m_ActiveAbilities == 0)
        m_CurrentAbility = 0;
    return m_CurrentAbility;
}

// With 1 and 4 held, the selection goes from 4 to 1 and then wraps to 4. With a single ability
// held and selected it stays put, and the result is false.
bool Interactable::CycleAbility()
{
    const uint32_t before = m_CurrentAbility;
    m_CurrentAbility = NextAbilityInCycle(m_ActiveAbilities, m_CurrentAbility);
    if (m_ActiveAbilities != 0)
        SetAbilityTexture();
    return m_CurrentAbility != before;
}

int Interactable::CountAbilities() const
{
    return CountAbilityBits(m_ActiveAbilities);
}

// The selection is compared as a whole value and not bit by bit, so anything but exactly Dilate,
// Ethereal or Motion shows the empty texture. The ID and the texture pointer are set together so
// that they agree.
void Interactable::SetAbilityTexture()
{
    if (m_ActiveAbilities == 0)
        m_CurrentAbility = 0;
    const char* texture = "TEX_EMPTY";
    if (m_CurrentAbility == Dilate)
        texture = "TEX_DILATE";
    else if (m_CurrentAbility == Ethereal)
        texture = "TEX_ETHEREAL";
    else if (m_CurrentAbility == Motion)
        texture = "TEX_MOTION";
    m_GFXComponent->m_TextureID = texture;
    m_GFXComponent->m_Texture = TextureMgr::Instance().GetTexture(texture);
}

// The aura is made even without Motion, only inactive, so that AddAbility just has to switch it
// on. A later call reuses the one already there.
void Interactable::CreateMotionParticles()
{
    if (m_MotionParticles == nullptr)
        m_MotionParticles = ParticleMgr::GetInstance()->createParticleSystem(kMotionAuraEffect);
    m_MotionParticles->m_isActive = (m_ActiveAbilities & Motion) != 0;
    if (m_MotionParticles->m_isActive)
    {
        m_MotionParticles->m_effect.emissionCount = 0;
        m_MotionParticles->m_emitTimer = m_MotionParticles->m_effect.emissionRate;
    }
}

void Interactable::ApplyAbilityState()
{
    InitStates();
    SetAbilityTexture();
    CreateMotionParticles();
    // Placed right away, since otherwise the aura would stay where it was created until the next
    // Update.
    m_MotionParticles->m_position = m_PHYComponent->m_Position;
    const bool ethereal = (m_ActiveAbilities & Ethereal) != 0;
    m_PHYComponent->m_IsCollidable = !ethereal;
    m_Alpha = ethereal ? 0.7f : 1.0f;
    const bool patrols = (m_ActiveAbilities & Motion) != 0 && !m_AbilityData.MD.m_WaypointList.empty();
    m_StateMachine.SetState(patrols ? "patrol" : "none");
}

} // namespace ZENDAR
