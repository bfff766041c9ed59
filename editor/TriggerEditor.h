// The trigger editor: the "Trigger Control Panel" bar, which creates triggers in the running level and saves the
// level's triggers as a trigger set, and one bar per created trigger, where its condition and outcome files are
// named, its frequency set and its conditions and outcomes added.
//
// A created trigger is an object of the level from the start (updated, drawn and saved with it) and belongs to the
// object manager like every other. The editor keeps pointers to the level's triggers, and its per-trigger bars
// carry an index, never a trigger: it listens to the object manager and lets go of every trigger that ends, with
// its bar.
#pragma once

#include "platform/TweakBar.h"
#include "world/GameObjMgr.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace ZENDAR
{
class Trigger;

class TriggerEditor : public IObjectListener
{
public:
    // Built on first use, never destroyed at exit (its bars belong to the panel layer, which may have gone by then).
    static TriggerEditor& Instance();
    // Destroys the editor; the next Instance builds a new one (tests).
    static void Reset();

    TriggerEditor(const TriggerEditor&) = delete;
    TriggerEditor& operator=(const TriggerEditor&) = delete;

    // The control bar, made the first time and shown again after; the per-trigger bars show with it.
    void BuildBar();
    // Hides the control bar and the per-trigger bars; what they edit stays.
    void HideBars();
    // The level index and the level's triggers, taken from the object manager again.
    void RefreshFromLevel();
    // A trigger named m_NewTriggerName in the running level, and its bar.
    void CreateTrigger();

    static void TW_CALL OnUpdateToCurrentLevel(void* unused);
    static void TW_CALL OnCreateTrigger(void* unused);
    static void TW_CALL OnSaveAndSerialize(void* unused);

    // Per-trigger bars; the client data is the trigger's index k among the created ones.
    static void TW_CALL SetTriggerName(const void* value, void* k);
    static void TW_CALL GetTriggerName(void* value, void* k);
    static void TW_CALL OnSaveAll(void* k);
    static void TW_CALL OnConfirmFileNames(void* k);
    static void TW_CALL OnConfirmFrequency(void* k);
    static void TW_CALL OnAddCondition(void* k);
    static void TW_CALL OnAddOutcome(void* k);

    // The trigger of index k, or null once it has ended.
    Trigger* CreatedTrigger(size_t k) const;

    void OnObjectAdded(GameObjInst*) override {}
    // A trigger that ends leaves the editor's map, and a created one takes its bar with it.
    void OnObjectEnding(GameObjInst* object) override;
    void OnObjectRemoved(GameObjInst*) override {}

    std::vector<std::string> m_TriggerNames;
    int m_ConditionType = 0;
    int m_OutcomeType = 0;
    bool m_RunInfinitely = true;
    std::string m_OutcomeName = "OutcomeName";
    std::string m_ConditionFile;
    std::string m_OutcomeFile;
    std::unordered_map<std::string, Trigger*> m_Triggers;
    unsigned int m_CurrentLevel = 0;
    unsigned int m_TriggerCount = 0;
    std::string m_NewTriggerName = "NewTrigger";
    TwBar* m_Bar = nullptr;
    // By index k, in creation order: each created trigger's bar and the trigger (both null once it has ended).
    std::vector<TwBar*> m_TriggerBars;
    std::vector<Trigger*> m_CreatedTriggers;

private:
    TriggerEditor();
    ~TriggerEditor() override;

    void AddTriggerRows(TwBar* bar, size_t k);
    void ShowBars(bool shown);
};

// The labels and class names of the "ConditionType" and "OutcomeType" choices, by value.
struct TriggerPartChoice
{
    int value;
    const char* label;
    const char* className;
};
extern const std::vector<TriggerPartChoice> kConditionChoices;
extern const std::vector<TriggerPartChoice> kOutcomeChoices;

// Why a name cannot be a created trigger's (its unique name and its bar's), or "" when it can.
std::string WhyNotTriggerName(const std::string& name);
} // namespace ZENDAR
