// The calls the editor makes into the game flow beside it, which it cannot name: the level manifest's titles, the
// layout file of the level being edited, the level's restart and its save, the trigger factory and the trigger-set
// save. The composition root fills them at start-up (game/Wiring.cpp); one left empty answers "none" and does
// nothing, so the editor runs, and is tested, on its own.
#pragma once

#include <string>
#include <vector>

namespace ZENDAR
{
class ICondition;
class IOutcome;
class Trigger;

struct EditorHooks
{
    // Every level title of the level manifest, in title order.
    std::vector<std::string> (*levelTitles)() = nullptr;
    // Makes the file the layout of the level being played for the rest of the run: the level's next load reads it,
    // its next save writes it. The level manifest keeps naming the level's own file.
    void (*useLayoutFile)(const std::string& path) = nullptr;
    // The level starts over from its beginning at the next frame.
    void (*restartLevel)() = nullptr;
    // Writes the level's layout, its lights and the level manifest, each whole or not at all. True when all three
    // were written; what was not, and why, is in `failed`. A level whose layout or lights file did not load, or
    // loaded with entries skipped, is not written at all.
    bool (*saveLevel)(std::vector<std::string>& failed) = nullptr;
    // The names of the level's AI scripts and of its camera scripts, in file order, each table's unnamed first
    // entry included: what a waypoint's script lists offer.
    std::vector<std::string> (*aiScriptNames)() = nullptr;
    std::vector<std::string> (*cameraScriptNames)() = nullptr;

    // The trigger factory: a new condition or outcome of the class (null for a class it does not know), and
    // whether it knows an outcome class.
    ICondition* (*createCondition)(const std::string& className) = nullptr;
    IOutcome* (*createOutcome)(const std::string& className) = nullptr;
    bool (*knowsOutcome)(const std::string& className) = nullptr;
    // Why a trigger's condition (or outcome) file name cannot be used, or "" when it can.
    std::string (*whyNotTriggerFileName)(const std::string& name, bool conditions) = nullptr;
    // Writes the level's trigger set with the triggers' condition and outcome files; true when all were written.
    bool (*saveTriggerSet)(int levelIndex, const std::vector<Trigger*>& triggers) = nullptr;

    std::vector<std::string> LevelTitles() const { return levelTitles ? levelTitles() : std::vector<std::string>(); }
    std::vector<std::string> AIScriptNames() const
    {
        return aiScriptNames ? aiScriptNames() : std::vector<std::string>();
    }
    std::vector<std::string> CameraScriptNames() const
    {
        return cameraScriptNames ? cameraScriptNames() : std::vector<std::string>();
    }
    void RestartLevel() const
    {
        if (restartLevel)
            restartLevel();
    }
};

// Plain pointers, so the table is filled before any static object could call through it.
inline EditorHooks g_EditorHooks;
} // namespace ZENDAR
