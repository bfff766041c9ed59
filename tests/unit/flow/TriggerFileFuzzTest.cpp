// Mutated trigger files: whatever a designer's editor or a damaged disk hands the reader, it loads without a crash or
// a hang, reports only lines the file has, fills the triggers with whole conditions and outcomes, and what it
// filled them with runs without a crash.
#include "TriggerFixture.h"

#include "support/FuzzMutator.h"

#include "engine/GameStateMgr.h"
#include "engine/ParticleMgr.h"
#include "engine/UIRenderer.h"
#include "flow/hud/HUD.h"
#include "flow/states/GS_Level.h"
#include "flow/triggers/TriggerFile.h"
#include "flow/triggers/TriggerOutcomes.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

using namespace triggertest;

namespace
{
constexpr int kCases = 3000;

std::string ReadFixture(const std::string& name)
{
    std::ifstream in(std::string(TOVALINE_FIXTURES_DIR) + "/triggers/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The first line number that the output reports outside 1..lines, or 0.
unsigned LineOutOfRange(const std::string& output, const std::string& file, size_t lines)
{
    const std::string prefix = file + ":";
    for (size_t at = output.find(prefix); at != std::string::npos; at = output.find(prefix, at + 1))
    {
        if (at != 0 && output[at - 1] != '\n')
            continue;
        const unsigned long number = std::strtoul(output.c_str() + at + prefix.size(), nullptr, 10);
        if (number < 1 || number > lines)
            return static_cast<unsigned>(number == 0 ? ~0u : number);
    }
    return 0;
}

class TriggerFileFuzz : public TriggerLevel
{
protected:
    void TearDown() override
    {
        ParticleMgr::GetInstance()->destroyAllParticleSystem();
        HUD::DeleteInstance();
        EndOfLevelRequested = false;
        GameStateMgr::Instance().m_NextState = GameStateMgr::Instance().m_CurrentState;
        TriggerLevel::TearDown();
        UIRenderer::Instance().Clear();
    }
};

TEST_F(TriggerFileFuzz, MutatedFilesLoadAndRunWithoutACrash)
{
    std::vector<Trigger*> triggers = {AddTrigger("Pad", glm::vec3(0.0f)), AddTrigger("Exit", glm::vec3(4.0f))};
    AddProp("Gate", glm::vec3(2.0f, 0.0f, 0.0f));
    AddInteractable("Crate", glm::vec3(-2.0f, 0.0f, 0.0f));
    fixture::FuzzMutator mutator({ReadFixture("EveryLine.txt"), ReadFixture("Broken.txt")}, 17);
    size_t filled = 0;
    for (int i = 0; i < kCases; ++i)
    {
        const std::string text = mutator.Next();
        const size_t lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
        testing::internal::CaptureStdout();
        ParseTriggerText(text, "fuzz.txt");
        for (Trigger* trigger : triggers)
        {
            for (ICondition* condition : trigger->m_Conditions)
                if (condition != nullptr)
                    condition->Invoke();
            // The journal needs a window; every other outcome runs here.
            for (IOutcome* outcome : trigger->m_Outcomes)
                if (outcome != nullptr && dynamic_cast<JournalOutcome*>(outcome) == nullptr)
                    outcome->Invoke();
        }
        const std::string output = testing::internal::GetCapturedStdout();
        ASSERT_EQ(LineOutOfRange(output, "fuzz.txt", lines), 0u) << "case " << i;
        for (Trigger* trigger : triggers)
        {
            filled += trigger->m_Conditions.size() + trigger->m_Outcomes.size();
            ASSERT_EQ(std::count(trigger->m_Conditions.begin(), trigger->m_Conditions.end(), nullptr), 0)
                << "case " << i;
            ASSERT_EQ(std::count(trigger->m_Outcomes.begin(), trigger->m_Outcomes.end(), nullptr), 0)
                << "case " << i;
            trigger->DeleteConditions();
            trigger->DeleteOutcomes();
            trigger->m_Particle = nullptr;
        }
        ParticleMgr::GetInstance()->destroyAllParticleSystem();
        GameObjMgr::Instance().DeleteAll();
        triggers = {AddTrigger("Pad", glm::vec3(0.0f)), AddTrigger("Exit", glm::vec3(4.0f))};
        AddProp("Gate", glm::vec3(2.0f, 0.0f, 0.0f));
        AddInteractable("Crate", glm::vec3(-2.0f, 0.0f, 0.0f));
    }
    // Mutations leave most lines whole: the cases reached the triggers.
    EXPECT_GT(filled, static_cast<size_t>(kCases) * 5);
}

} // namespace
