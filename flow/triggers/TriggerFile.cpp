#include "flow/triggers/TriggerFile.h"

#include "engine/ParticleMgr.h"
#include "flow/triggers/TriggerKinds.h"
#include "platform/DataFile.h"
#include "platform/Paths.h"
#include "world/GameObjMgr.h"
#include "world/Trigger.h"
#include "world/TriggerParts.h"

#include <iostream>

namespace ZENDAR
{

namespace
{
const char* const kTriggerFolder = "Resources\\XML\\triggers\\";

class TriggerFileReader
{
public:
    explicit TriggerFileReader(const std::string& fileName) : m_FileName(fileName) {}

    void ReadLine(unsigned number, const std::string& line)
    {
        std::vector<std::string> tokens = SplitTriggerLine(line);
        if (tokens.empty() || IsTriggerComment(tokens[0]))
            return;
        const TriggerLine row(m_FileName, number, std::move(tokens));
        const std::string& label = row[0];
        if (label == "Trigger:" || label == "TriggerLoop:")
            SelectTrigger(row, label == "TriggerLoop:");
        else if (label == "Delay:")
            SetDelay(row);
        else if (label == "Particle:")
            AttachParticle(row);
        else if (label == "Condition:")
            AddCondition(row);
        else if (label == "Action:")
            AddAction(row);
        else
            row.Report() << "UNKNOWN LABEL: \"" << label << "\"" << std::endl;
    }

private:
    void SelectTrigger(const TriggerLine& row, bool looping)
    {
        m_Current = TriggerTarget();
        if (!row.HasArguments(1, 1, row[0].c_str(), "trigger name"))
            return;
        Trigger* trigger = GameObjMgr::Find(GameObjMgr::Instance().m_TriggerMap, row[1]);
        if (trigger == nullptr)
        {
            row.Report() << '"' << row[1] << "\" not found!" << std::endl;
            return;
        }
        m_Current.trigger = trigger;
        m_Current.name = row[1];
        trigger->m_IsLooping = looping;
        if (looping)
            trigger->m_IsActive = true;
    }

    // Lines for a trigger before any is named (or after a name the level lacks) reach none.
    bool HasTrigger(const TriggerLine& row) const
    {
        if (m_Current.trigger != nullptr)
            return true;
        row.Report() << "no trigger for this line (name one with \"Trigger:\" first); line skipped." << std::endl;
        return false;
    }

    void SetDelay(const TriggerLine& row)
    {
        float delay = 0.0f;
        if (HasTrigger(row) && row.HasArguments(1, 1, "Delay:", "seconds") && row.Number(1, delay))
            m_Current.trigger->m_Delay = delay;
    }

    void AttachParticle(const TriggerLine& row)
    {
        if (!HasTrigger(row) || !row.HasArguments(1, 2, "Particle:", "effect name, fill the box"))
            return;
        const bool fillBox = row.Flag(2);
        const bool known = ParticleMgr::GetInstance()->FindEffect(row[1]) != nullptr;
        row.Expect(known, "particle effect", row[1], "the default effect shows instead");
        Trigger& trigger = *m_Current.trigger;
        trigger.AttachParticle(row[1]);
        if (fillBox)
        {
            const glm::vec3 half = trigger.m_ScaleVec * 0.5f;
            trigger.m_Particle->m_effect.spawnMin = -half;
            trigger.m_Particle->m_effect.spawnMax = half;
        }
    }

    void AddCondition(const TriggerLine& row)
    {
        if (!HasTrigger(row) || !row.HasArguments(1, 1, "Condition:", "a condition"))
            return;
        const ConditionKind* kind = FindConditionKind(row[1]);
        if (kind == nullptr)
        {
            row.Report() << "UNKNOWN CONDITION: \"" << row[1] << "\"" << std::endl;
            return;
        }
        if (!row.HasArguments(2, kind->arguments, kind->keyword, kind->argumentNames))
            return;
        if (ICondition* condition = kind->build(row, m_Current, kind->className))
            m_Current.trigger->m_Conditions.push_back(condition);
    }

    void AddAction(const TriggerLine& row)
    {
        if (!HasTrigger(row) || !row.HasArguments(1, 1, "Action:", "an action"))
            return;
        const OutcomeKind* kind = FindOutcomeKind(row[1]);
        if (kind == nullptr)
        {
            row.Report() << "UNKNOWN ACTION: \"" << row[1] << "\"" << std::endl;
            return;
        }
        if (!row.HasArguments(2, kind->arguments, kind->keyword, kind->argumentNames))
            return;
        IOutcome* outcome = kind->build(row, m_Current, kind->className);
        if (outcome == nullptr)
            return;
        outcome->SetName(kind->namedByArgument ? row[1] + row[2] : row[1]);
        m_Current.trigger->AddOutcome(outcome);
    }

    const std::string& m_FileName;
    TriggerTarget m_Current;
};
} // namespace

void ParseTriggerText(const std::string& text, const std::string& fileName)
{
    TriggerFileReader reader(fileName);
    unsigned number = 0;
    size_t start = 0;
    // Every line counts, the empty ones too; the text after the last line feed is one more line.
    while (true)
    {
        const size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        reader.ReadLine(++number, line);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
}

bool LoadTriggerFile(const std::string& path)
{
    std::cout << "\n\n\nfileName: \"" << path << "\"" << std::endl;
    // Only a regular file: a folder reads as nothing, and a named pipe would hold the level's load until written.
    std::string contents;
    const PLATFORM::DataFileStatus status = PLATFORM::ReadDataFile(path, contents);
    if (status != PLATFORM::DataFileStatus::Ok)
    {
        std::cout << "Failed to open file for reading"
                  << (status == PLATFORM::DataFileStatus::Missing ? ": there is no such file" : "") << std::endl;
        return false;
    }
    // A level's manifest entry names its trigger file; one with nothing in it has lost the level's triggers.
    if (contents.find_first_not_of(" \t\r\n") == std::string::npos)
        std::cout << path << ": the file is empty; the level has no triggers" << std::endl;
    ParseTriggerText(contents, path);
    return true;
}

void setupTriggersInLevel(const std::string& triggerFileName)
{
    std::cout << "   ***   setupTriggersInLevel()   ***   " << std::endl;
    LoadTriggerFile(kTriggerFolder + triggerFileName + ".txt");
}

} // namespace ZENDAR
