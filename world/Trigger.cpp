#include "world/Trigger.h"

#include "engine/Application.h"
#include "engine/ParticleMgr.h"
#include "reflection/TypeID.h"
#include "world/ClassRegistry.h"
#include "world/ContactResponse.h"
#include "world/PHYComponent.h"
#include "world/TriggerParts.h"

namespace ZENDAR
{

std::unordered_map<std::string, Trigger*> TriggerNameMap;

const std::string Trigger::kClassName = "Trigger";

namespace
{

template <typename T>
void DeleteAllOf(std::vector<T*>& list)
{
    // Emptied before the deletions run, so that nothing a destructor does can reach a deleted element.
    std::vector<T*> doomed;
    doomed.swap(list);
    for (T* element : doomed)
        delete element;
}
} // namespace

Trigger::Trigger()
{
}

Trigger::~Trigger()
{
    DeleteConditions();
    DeleteOutcomes();
    EraseRegistryEntry(TriggerNameMap, m_GoInstID, this);
}

void Trigger::Update(double* dt)
{
    if (Application::m_EditorMode)
    {
        // The box grows as every body's does, so that the editor's pick finds it where it is drawn.
        RefitBodyVolumes(this);
        return;
    }
    if (m_IsFired)
    {
        m_Elapsed += static_cast<float>(*dt);
        if (m_Elapsed >= m_Delay)
        {
            // By index: an outcome may end the trigger's part in the level, which empties the list.
            for (size_t i = 0; i < m_Outcomes.size(); ++i)
                if (m_Outcomes[i] != nullptr)
                    m_Outcomes[i]->Invoke();
            m_IsFired = false;
            m_Elapsed = 0.0f;
        }
        return;
    }
    if (AllConditionsTrue(m_IsLooping))
    {
        m_IsFired = true;
        m_Elapsed = 0.0f;
    }
}

bool Trigger::AllConditionsTrue(bool keepActive)
{
    if (!m_IsActive || m_Conditions.empty())
        return false;
    for (size_t i = 0; i < m_Conditions.size(); ++i)
        if (m_Conditions[i] == nullptr || !m_Conditions[i]->Invoke())
            return false;
    m_IsActive = keepActive;
    return true;
}

void Trigger::LoadClassFromXML(tinyxml2::XMLElement* element)
{
    // An earlier trigger under this name is only unregistered, never deleted here: the object manager gives a
    // later object of a taken name a fresh one, and it alone ends and destroys the objects it lists.
    GameObjInst::LoadFromXML(element);
    TriggerNameMap[m_GoInstID] = this;
}

void Trigger::Kill()
{
    DeleteConditions();
    DeleteOutcomes();
    // The particle manager frees every system with the level.
    m_Particle = nullptr;
    GameObjInst::Kill();
}

void Trigger::DeleteConditions()
{
    DeleteAllOf(m_Conditions);
}

void Trigger::DeleteOutcomes()
{
    DeleteAllOf(m_Outcomes);
}

void Trigger::AddOutcome(IOutcome* outcome)
{
    m_Outcomes.push_back(outcome);
}

void Trigger::AttachParticle(const std::string& effectName)
{
    ParticleSystem* system = ParticleMgr::GetInstance()->createParticleSystem(effectName);
    m_Particle = system;
    system->m_position = m_PHYComponent->m_Position;
    system->m_emitTimer = system->m_effect.emissionRate;
    system->m_effect.emissionCount = 0;
    system->m_isActive = true;
}

} // namespace ZENDAR
