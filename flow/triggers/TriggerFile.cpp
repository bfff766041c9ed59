#include "flow/triggers/TriggerFile.h"

#include "engine/AudioMgr.h"
#include "engine/ParticleMgr.h"
#include "engine/TextureMgr.h"
#include "flow/level/LevelActions.h"
#include "flow/triggers/TriggerConditions.h"
#include "flow/triggers/TriggerFactory.h"
#include "flow/triggers/TriggerOutcomes.h"
#include "platform/DataFile.h"
#include "platform/Paths.h"
#include "world/GameObjMgr.h"
#include "world/PHYComponent.h"
#include "world/Trigger.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <iterator>

namespace ZENDAR
{

namespace
{
const char* const kTriggerFolder = "Resources\\XML\\triggers\\";

enum class NumberText
{
    None,   // no numeric prefix at all
    Prefix, // a number followed by other characters
    Whole,
};

// strtod's reading of the token, kept within float's range (a larger magnitude is no float at all).
NumberText ReadFloat(const std::string& token, float& value)
{
    const char* begin = token.c_str();
    char* end = nullptr;
    const double number = std::strtod(begin, &end);
    if (end == begin)
    {
        value = 0.0f;
        return NumberText::None;
    }
    if (std::isfinite(number) && std::fabs(number) > FLT_MAX)
        value = number > 0 ? HUGE_VALF : -HUGE_VALF;
    else
        value = static_cast<float>(number);
    return end == begin + token.size() ? NumberText::Whole : NumberText::Prefix;
}

// strtol's reading of the token, clamped to int's range; `inRange` is false when it had to be.
NumberText ReadInt(const std::string& token, int& value, bool& inRange)
{
    const char* begin = token.c_str();
    char* end = nullptr;
    errno = 0;
    const long number = std::strtol(begin, &end, 10);
    inRange = errno != ERANGE && number >= INT_MIN && number <= INT_MAX;
    value = number < INT_MIN ? INT_MIN : number > INT_MAX ? INT_MAX : static_cast<int>(number);
    if (end == begin)
        return NumberText::None;
    return end == begin + token.size() ? NumberText::Whole : NumberText::Prefix;
}

// One line of the file on its way into a trigger: its tokens, and the messages about it.
class Row
{
public:
    Row(const std::string& fileName, unsigned number, std::vector<std::string> tokens)
        : m_FileName(fileName), m_Number(number), m_Tokens(std::move(tokens))
    {
    }

    const std::string& operator[](size_t i) const { return m_Tokens[i]; }
    size_t Size() const { return m_Tokens.size(); }

    // Starts a message about this line; the caller ends it.
    std::ostream& Report() const
    {
        PrintLineError(m_FileName, m_Number);
        return std::cout;
    }

    // Whether the tokens from `first` on hold `count` arguments; reported (naming them) when not.
    bool HasArguments(size_t first, size_t count, const char* what, const char* arguments) const
    {
        if (m_Tokens.size() >= first + count)
            return true;
        Report() << what << " needs " << count << (count == 1 ? " argument" : " arguments") << " (" << arguments
                 << "); line skipped." << std::endl;
        return false;
    }

    // A number, or false (reported: the line is skipped) when the token does not start with one.
    bool Number(size_t i, float& value) const
    {
        const NumberText text = ReadFloat(m_Tokens[i], value);
        if (text == NumberText::None || !std::isfinite(value))
        {
            Report() << '"' << m_Tokens[i] << "\" is not a number; line skipped." << std::endl;
            return false;
        }
        if (text == NumberText::Prefix)
            Report() << '"' << m_Tokens[i] << "\" is read as the number " << value << '.' << std::endl;
        return true;
    }

    bool Integer(size_t i, int& value) const
    {
        bool inRange = true;
        const NumberText text = ReadInt(m_Tokens[i], value, inRange);
        if (text == NumberText::None || !inRange)
        {
            Report() << '"' << m_Tokens[i] << "\" is not a whole number; line skipped." << std::endl;
            return false;
        }
        if (text == NumberText::Prefix)
            Report() << '"' << m_Tokens[i] << "\" is read as the number " << value << '.' << std::endl;
        return true;
    }

    // A flag other than "true" or "false" is false, and said so on this line.
    bool Flag(size_t i) const
    {
        const std::string& token = m_Tokens[i];
        if (token != "true" && token != "false")
            PrintLineError(m_FileName, m_Number);
        return ParseBool(token);
    }

    // Names the game does not know are kept (an object may come later, in the editor), and said so.
    void Expect(bool known, const char* what, const std::string& name, const char* consequence) const
    {
        if (!known)
            Report() << "unknown " << what << " \"" << name << "\"; " << consequence << '.' << std::endl;
    }

private:
    const std::string& m_FileName;
    unsigned m_Number;
    std::vector<std::string> m_Tokens;
};

// What a condition or action line is applied to.
struct Current
{
    Trigger* trigger = nullptr;
    std::string name;
};

const char* const kNoAction = "the action does nothing without it";
const char* const kFalseCondition = "the condition is false without it";

bool IsKnownProp(const std::string& name)
{
    return GameObjMgr::Find(GameObjMgr::Instance().m_PropMap, name) != nullptr;
}

bool IsKnownInteractable(const std::string& name)
{
    return GameObjMgr::Find(GameObjMgr::Instance().m_InteractableMap, name) != nullptr;
}

bool IsKnownTrigger(const std::string& name)
{
    return GameObjMgr::Find(GameObjMgr::Instance().m_TriggerMap, name) != nullptr;
}

bool IsKnownTexture(const std::string& id)
{
    return TextureMgr::Instance().GetTexture(id) != nullptr;
}

bool IsKnownSound(const std::string& id)
{
    return AudioMgr::GetInstance()->FindSound(id) != nullptr;
}

bool IsKnownEffect(const std::string& name)
{
    return ParticleMgr::GetInstance()->FindEffect(name) != nullptr;
}

// ---- Conditions ------------------------------------------------------------------------------------------------

template <typename T>
T* NewCondition(const Row& row, const char* className)
{
    T* condition = dynamic_cast<T*>(TriggerFactory::Instance().CreateCondition(className));
    if (condition == nullptr)
        row.Report() << "no condition \"" << className << "\" is registered; line skipped." << std::endl;
    return condition;
}

template <typename T>
ICondition* NamedCondition(const Row& row, const Current& current, const char* className)
{
    T* condition = NewCondition<T>(row, className);
    if (condition != nullptr)
        condition->SetName(current.name);
    return condition;
}

ICondition* BuildLevelLoaded(const Row& row, const Current& current)
{
    return NamedCondition<LevelLoadedTriggerCondition>(row, current, "LevelLoadedTriggerCondition");
}

ICondition* BuildLevelStarted(const Row& row, const Current& current)
{
    return NamedCondition<LevelStartedCondition>(row, current, "LevelStartedTriggerCondition");
}

ICondition* BuildPlayerCollides(const Row& row, const Current& current)
{
    return NamedCondition<PlayerCollidesWithTriggerCondition>(row, current, "PlayerCollidesWithTriggerCondition");
}

ICondition* BuildInteractableCollides(const Row& row, const Current& current)
{
    auto* condition = NewCondition<InteractableCollidesWithTriggerCondition>(
        row, "InteractableCollidesWithTriggerCondition");
    if (condition == nullptr)
        return nullptr;
    condition->SetName(current.name);
    condition->m_InteractableName = row[2];
    row.Expect(IsKnownInteractable(row[2]), "interactable", row[2], kFalseCondition);
    return condition;
}

ICondition* BuildPropCollides(const Row& row, const Current& current)
{
    auto* condition = NewCondition<PropCollidesWithTriggerCondition>(row, "PropCollidesWithTriggerCondition");
    if (condition == nullptr)
        return nullptr;
    condition->m_TriggerName = current.name;
    condition->m_PropName = row[2];
    row.Expect(IsKnownProp(row[2]), "prop", row[2], kFalseCondition);
    return condition;
}

ICondition* BuildInteractableUncollides(const Row& row, const Current& current)
{
    auto* condition = NewCondition<InteractableUncollidesWithTriggerCondition>(
        row, "InteractableUncollidesWithTriggerCondition");
    if (condition == nullptr)
        return nullptr;
    condition->m_TriggerName = current.name;
    condition->m_InteractableName = row[2];
    row.Expect(IsKnownInteractable(row[2]), "interactable", row[2], kFalseCondition);
    return condition;
}

struct ConditionKind
{
    const char* keyword;
    size_t arguments;
    const char* argumentNames;
    ICondition* (*build)(const Row& row, const Current& current);
};

const ConditionKind kConditions[] = {
    {"LevelLoaded", 0, "", &BuildLevelLoaded},
    {"LevelStarted", 0, "", &BuildLevelStarted},
    {"CollidedWithPlayer", 0, "", &BuildPlayerCollides},
    {"CollidedWithInteractable", 1, "interactable name", &BuildInteractableCollides},
    {"CollidedWithProp", 1, "prop name", &BuildPropCollides},
    {"UncollidedWithInteractable", 1, "interactable name", &BuildInteractableUncollides},
};

// ---- Actions: the arguments are row[2] on ---------------------------------------------------------------------

template <typename T>
T* NewOutcome(const Row& row, const char* className)
{
    T* outcome = dynamic_cast<T*>(TriggerFactory::Instance().CreateOutcome(className));
    if (outcome == nullptr)
        row.Report() << "no action \"" << className << "\" is registered; line skipped." << std::endl;
    return outcome;
}

template <typename T>
IOutcome* PlainAction(const Row& row, const Current&, const char* className)
{
    return NewOutcome<T>(row, className);
}

IOutcome* BuildGoToLevel(const Row& row, const Current&)
{
    auto* outcome = NewOutcome<EndOfLevelOutcome>(row, "EndOfLevelOutcome");
    if (outcome == nullptr)
        return nullptr;
    outcome->m_LevelName = row[2];
    row.Expect(NamesALevel(row[2]), "level", row[2], kNoAction);
    return outcome;
}

IOutcome* BuildMove(const Row& row, const Current&)
{
    float wait = 0.0f, speed = 0.0f;
    glm::vec3 target(0.0f);
    if (!row.Number(3, wait) || !row.Number(4, speed) || !row.Number(5, target.x) || !row.Number(6, target.y) ||
        !row.Number(7, target.z))
        return nullptr;
    auto* outcome = NewOutcome<MovePropOutcome>(row, "MovePropOutcome");
    if (outcome == nullptr)
        return nullptr;
    outcome->m_PropName = row[2];
    outcome->m_Wait = wait;
    outcome->m_Speed = speed;
    outcome->m_Target = target;
    row.Expect(IsKnownProp(row[2]), "prop", row[2], kNoAction);
    return outcome;
}

IOutcome* BuildReturnAbility(const Row& row, const Current& current)
{
    return PlainAction<ResetPlayerAbilityOutcome>(row, current, "ResetPlayerAbilityOutcome");
}

IOutcome* BuildTeleport(const Row& row, const Current&)
{
    glm::vec3 position(0.0f);
    if (!row.Number(2, position.x) || !row.Number(3, position.y) || !row.Number(4, position.z))
        return nullptr;
    auto* outcome = NewOutcome<TeleportOutcome>(row, "TeleportOutcome");
    if (outcome != nullptr)
        outcome->m_Position = position;
    return outcome;
}

IOutcome* BuildToggleJournal(const Row& row, const Current& current)
{
    return PlainAction<JournalOutcome>(row, current, "JournalOutcome");
}

IOutcome* BuildSaveCheckpoint(const Row& row, const Current& current)
{
    auto* outcome = NewOutcome<SaveCheckpointOutcome>(row, "SaveCheckpointOutcome");
    if (outcome != nullptr)
        outcome->m_Position = current.trigger->m_PHYComponent->m_Position;
    return outcome;
}

IOutcome* BuildEmitParticle(const Row& row, const Current& current)
{
    auto* outcome = NewOutcome<EmitParticleOutcome>(row, "EmitParticleOutcome");
    if (outcome == nullptr)
        return nullptr;
    outcome->m_TriggerName = current.name;
    outcome->m_EffectName = row[2];
    row.Expect(IsKnownEffect(row[2]), "particle effect", row[2], kNoAction);
    return outcome;
}

// The text's order (sound, volume, loop) is not the fields' (sound, loop, volume): files are written in the text's.
IOutcome* BuildPlaySFX(const Row& row, const Current&)
{
    float volume = 0.0f;
    if (!row.Number(3, volume))
        return nullptr;
    const bool loop = row.Flag(4);
    auto* outcome = NewOutcome<PlaySFXOutcome>(row, "PlaySFXOutcome");
    if (outcome == nullptr)
        return nullptr;
    outcome->m_SoundID = row[2];
    outcome->m_Loop = loop;
    outcome->m_Volume = volume;
    row.Expect(IsKnownSound(row[2]), "sound", row[2], kNoAction);
    return outcome;
}

IOutcome* BuildStopSFX(const Row& row, const Current&)
{
    auto* outcome = NewOutcome<StopSFXOutcome>(row, "StopSFXOutcome");
    if (outcome == nullptr)
        return nullptr;
    outcome->m_SoundID = row[2];
    row.Expect(IsKnownSound(row[2]), "sound", row[2], kNoAction);
    return outcome;
}

IOutcome* BuildSetTexture(const Row& row, const Current&)
{
    auto* outcome = NewOutcome<SetTextureOutcome>(row, "SetTextureOutcome");
    if (outcome == nullptr)
        return nullptr;
    outcome->m_PropName = row[2];
    outcome->m_TextureID = row[3];
    row.Expect(IsKnownProp(row[2]), "prop", row[2], kNoAction);
    row.Expect(IsKnownTexture(row[3]), "texture", row[3], kNoAction);
    return outcome;
}

IOutcome* BuildKillPlayer(const Row& row, const Current& current)
{
    return PlainAction<KillPlayerOutcome>(row, current, "KillPlayerOutcome");
}

// The text's order (name, seconds, fade type) is not the fields' (name, fade type, seconds).
IOutcome* BuildSetTransition(const Row& row, const Current&)
{
    float seconds = 0.0f;
    if (!row.Number(3, seconds))
        return nullptr;
    auto* outcome = NewOutcome<SetTransitionOutcome>(row, "SetTransitionOutcome");
    if (outcome == nullptr)
        return nullptr;
    outcome->m_TransitionName = row[2];
    outcome->m_FadeType = row[4];
    outcome->m_Seconds = seconds;
    if (!IsFadeType(row[4]))
        row.Report() << "Unknown fade type input: \"" << row[4] << "\"" << std::endl;
    return outcome;
}

IOutcome* BuildPlacePlayerAt(const Row& row, const Current&)
{
    auto* outcome = NewOutcome<PlacePlayerOutcome>(row, "PlacePlayerOutcome");
    if (outcome == nullptr)
        return nullptr;
    outcome->m_TargetTriggerName = row[2];
    row.Expect(IsKnownTrigger(row[2]), "trigger", row[2], kNoAction);
    return outcome;
}

IOutcome* BuildShow(const Row& row, const Current&)
{
    float seconds = 0.0f;
    int x = 0, y = 0;
    if (!row.Number(4, seconds) || !row.Integer(5, x) || !row.Integer(6, y))
        return nullptr;
    auto* outcome = NewOutcome<ShowOutcome>(row, "ShowOutcome");
    if (outcome == nullptr)
        return nullptr;
    outcome->m_OverlayName = row[2];
    outcome->m_TextureID = row[3];
    outcome->m_Seconds = seconds;
    outcome->m_X = x;
    outcome->m_Y = y;
    row.Expect(IsKnownTexture(row[3]), "texture", row[3], kNoAction);
    return outcome;
}

IOutcome* BuildHide(const Row& row, const Current&)
{
    auto* outcome = NewOutcome<HideOutcome>(row, "HideOutcome");
    if (outcome != nullptr)
        outcome->m_OverlayName = row[2];
    return outcome;
}

IOutcome* BuildShowBaka(const Row& row, const Current& current)
{
    return PlainAction<ShowBaka>(row, current, "ShowBaka");
}

IOutcome* BuildHideBaka(const Row& row, const Current& current)
{
    return PlainAction<HideBaka>(row, current, "HideBaka");
}

IOutcome* BuildShowCrosshair(const Row& row, const Current& current)
{
    return PlainAction<ShowCrosshair>(row, current, "ShowCrosshair");
}

IOutcome* BuildHideCrosshair(const Row& row, const Current& current)
{
    return PlainAction<HideCrosshair>(row, current, "HideCrosshair");
}

IOutcome* BuildTogglePlayerInput(const Row& row, const Current&)
{
    const bool enabled = row.Flag(2);
    auto* outcome = NewOutcome<TogglePlayerInput>(row, "TogglePlayerInput");
    if (outcome != nullptr)
        outcome->m_Enabled = enabled;
    return outcome;
}

struct ActionKind
{
    const char* keyword;
    size_t arguments;
    const char* argumentNames;
    bool namedByArgument; // the outcome's name is the keyword and its first argument, else the keyword
    IOutcome* (*build)(const Row& row, const Current& current);
};

const ActionKind kActions[] = {
    {"GoToLevel", 1, "level name", true, &BuildGoToLevel},
    {"Move", 6, "prop name, wait, speed, x, y, z", true, &BuildMove},
    {"ReturnAbility", 0, "", false, &BuildReturnAbility},
    {"Teleport", 3, "x, y, z", false, &BuildTeleport},
    {"ToggleJournal", 0, "", false, &BuildToggleJournal},
    {"SaveCheckPoint", 0, "", false, &BuildSaveCheckpoint},
    {"EmitParticle", 1, "effect name", true, &BuildEmitParticle},
    {"PlaySFX", 3, "sound id, volume, loop", true, &BuildPlaySFX},
    {"StopSFX", 1, "sound id", true, &BuildStopSFX},
    {"SetTexture", 2, "prop name, texture id", true, &BuildSetTexture},
    {"KillPlayer", 0, "", false, &BuildKillPlayer},
    {"SetTransition", 3, "transition name, seconds, fade type", false, &BuildSetTransition},
    {"PlacePlayerAt", 1, "trigger name", true, &BuildPlacePlayerAt},
    {"Show", 5, "overlay name, texture id, seconds, x, y", true, &BuildShow},
    {"Hide", 1, "overlay name", true, &BuildHide},
    {"ShowBaka", 0, "", false, &BuildShowBaka},
    {"HideBaka", 0, "", false, &BuildHideBaka},
    {"ShowCrosshair", 0, "", false, &BuildShowCrosshair},
    {"HideCrosshair", 0, "", false, &BuildHideCrosshair},
    {"TogglePlayerInput", 1, "enabled", false, &BuildTogglePlayerInput},
};

template <typename Kind, size_t N>
const Kind* FindKind(const Kind (&kinds)[N], const std::string& keyword)
{
    for (const Kind& kind : kinds)
        if (keyword == kind.keyword)
            return &kind;
    return nullptr;
}

// ---- The reader ------------------------------------------------------------------------------------------------

class TriggerFileReader
{
public:
    explicit TriggerFileReader(const std::string& fileName) : m_FileName(fileName) {}

    void ReadLine(unsigned number, const std::string& line)
    {
        std::vector<std::string> tokens = SplitTriggerLine(line);
        if (tokens.empty() || IsTriggerComment(tokens[0]))
            return;
        const Row row(m_FileName, number, std::move(tokens));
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
    void SelectTrigger(const Row& row, bool looping)
    {
        m_Current = Current();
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
    bool HasTrigger(const Row& row) const
    {
        if (m_Current.trigger != nullptr)
            return true;
        row.Report() << "no trigger for this line (name one with \"Trigger:\" first); line skipped." << std::endl;
        return false;
    }

    void SetDelay(const Row& row)
    {
        float delay = 0.0f;
        if (HasTrigger(row) && row.HasArguments(1, 1, "Delay:", "seconds") && row.Number(1, delay))
            m_Current.trigger->m_Delay = delay;
    }

    void AttachParticle(const Row& row)
    {
        if (!HasTrigger(row) || !row.HasArguments(1, 2, "Particle:", "effect name, fill the box"))
            return;
        const bool fillBox = row.Flag(2);
        row.Expect(IsKnownEffect(row[1]), "particle effect", row[1], "the default effect shows instead");
        Trigger& trigger = *m_Current.trigger;
        trigger.AttachParticle(row[1]);
        if (fillBox)
        {
            const glm::vec3 half = trigger.m_ScaleVec * 0.5f;
            trigger.m_Particle->m_effect.spawnMin = -half;
            trigger.m_Particle->m_effect.spawnMax = half;
        }
    }

    void AddCondition(const Row& row)
    {
        if (!HasTrigger(row) || !row.HasArguments(1, 1, "Condition:", "a condition"))
            return;
        const ConditionKind* kind = FindKind(kConditions, row[1]);
        if (kind == nullptr)
        {
            row.Report() << "UNKNOWN CONDITION: \"" << row[1] << "\"" << std::endl;
            return;
        }
        if (!row.HasArguments(2, kind->arguments, kind->keyword, kind->argumentNames))
            return;
        if (ICondition* condition = kind->build(row, m_Current))
            m_Current.trigger->m_Conditions.push_back(condition);
    }

    void AddAction(const Row& row)
    {
        if (!HasTrigger(row) || !row.HasArguments(1, 1, "Action:", "an action"))
            return;
        const ActionKind* kind = FindKind(kActions, row[1]);
        if (kind == nullptr)
        {
            row.Report() << "UNKNOWN ACTION: \"" << row[1] << "\"" << std::endl;
            return;
        }
        if (!row.HasArguments(2, kind->arguments, kind->keyword, kind->argumentNames))
            return;
        IOutcome* outcome = kind->build(row, m_Current);
        if (outcome == nullptr)
            return;
        outcome->SetName(kind->namedByArgument ? row[1] + row[2] : row[1]);
        m_Current.trigger->AddOutcome(outcome);
    }

    const std::string& m_FileName;
    Current m_Current;
};
} // namespace

std::vector<std::string> SplitTriggerLine(const std::string& line)
{
    std::vector<std::string> tokens;
    const char* const separators = " ,\t\n";
    size_t start = line.find_first_not_of(separators);
    while (start != std::string::npos)
    {
        const size_t end = line.find_first_of(separators, start);
        tokens.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
        start = end == std::string::npos ? end : line.find_first_not_of(separators, end);
    }
    return tokens;
}

bool IsTriggerComment(const std::string& firstToken)
{
    // std::string compares bytes as unsigned, as the rule needs.
    return firstToken.compare(0, 2, "//") <= 0;
}

float ParseFloat(const std::string& token)
{
    float value = 0.0f;
    ReadFloat(token, value);
    return value;
}

int ParseInt(const std::string& token)
{
    int value = 0;
    bool inRange = true;
    ReadInt(token, value, inRange);
    return value;
}

bool ParseBool(const std::string& token)
{
    if (token == "true")
        return true;
    if (token != "false")
        std::cout << "Unknown boolean input: \"" << token << "\"" << std::endl;
    return false;
}

void PrintLineError(const std::string& fileName, unsigned lineNumber)
{
    std::cout << fileName << ':' << lineNumber << ": ";
}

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
    if (PLATFORM::ReadDataFile(path, contents) != PLATFORM::DataFileStatus::Ok)
    {
        std::cout << "Failed to open file for reading" << std::endl;
        return false;
    }
    ParseTriggerText(contents, path);
    return true;
}

void setupTriggersInLevel(const std::string& triggerFileName)
{
    std::cout << "   ***   setupTriggersInLevel()   ***   " << std::endl;
    LoadTriggerFile(kTriggerFolder + triggerFileName + ".txt");
}

} // namespace ZENDAR
