/*
 * Plays a parsed input script against the frame driver, one command after another, and reports the
 * first one that fails. A Run object lives for one playback: it hooks the driver's frame observer,
 * so frames are counted and traced however a command comes to run them. Do turns a command into
 * driver input or steering, and Holds answers the conditions that waits and expects name. Log
 * conditions look only at what was logged since the latest Level command, which moves the shared
 * mark. The file-reading entry point parses the whole script first and then takes the same path.
 */
#include "driver/ScriptPlayer.h"

#include "driver/FrameDriver.h"
#include "driver/LogProblems.h"
#include "driver/Steering.h"
#include "engine/Application.h"
#include "engine/GameStateMgr.h"
#include "flow/states/GS_Level.h"
#include "world/BV.h"
#include "world/GameObjInst.h"
#include "world/GameObjMgr.h"
#include "world/LevelNames.h"
#include "world/PHYComponent.h"
#include "world/Player.h"
#include "world/RayCast.h"
#include "world/WorldHooks.h"

#include <cstdio>
#include <fstream>
#include <sstream>

using namespace ZENDAR;

namespace driver
{
namespace
{
// Searched for as a substring of the log, so the spaces at both ends are part of the match.
const char* const kEndOfLevelLine = "   ***   END OF LEVEL   ***   ";

// Holds the one folder that all playbacks share. It returns a reference, so SetPictureFolder
// assigns through it, and it starts empty, which turns screenshots off.
std::filesystem::path& PictureFolder()
{
    static std::filesystem::path folder;
    return folder;
}

// The level that is built and current, by its code or its full title.
bool IsCurrentLevel(const std::string& name)
{
    const int index = GameObjMgr::Instance().m_CurrentLevel;
    // The range check must come before LevelNames is indexed; an index outside the table matches
    // no name.
    if (index < 0 || index >= kLevelNameCount)
        return false;
    return LevelNames[index] == name || LevelCode(LevelNames[index]) == name;
}

// One playback. The driver's observer captures this object's address, which is why it cannot be
// copied and why the destructor has to unhook it.
class Run
{
public:
    Run(std::vector<std::string>* trace, std::function<void()> onFrame) : m_Trace(trace), m_OnFrame(std::move(onFrame))
    {
        FrameDriver& driver = FrameDriver::Instance();
        // The baseline is read before the observer is installed, so frames the driver ran earlier
        // are not counted.
        m_FirstFrame = driver.FrameCount();
        driver.SetFrameObserver([this] { Record(); });
    }
    // Clears the observer rather than putting back one that was set before the playback.
    ~Run() { FrameDriver::Instance().SetFrameObserver(nullptr); }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    PlayResult Play(const std::vector<ScriptCommand>& commands)
    {
        PlayResult result;
        for (const ScriptCommand& command : commands)
        {
            // Fresh for each command, so a reason can only come from the command that failed.
            std::string why;
            if (!Do(command, why))
            {
                result.report = "line " + std::to_string(command.line) + ": " + command.source + ": " + why + "\n" +
                                Situation();
                result.frames = m_Frames;
                return result;
            }
        }
        result.passed = true;
        result.frames = m_Frames;
        result.report = std::to_string(commands.size()) + " commands, " + std::to_string(m_Frames) + " frames";
        return result;
    }

private:
    void Record()
    {
        const FrameDriver& driver = FrameDriver::Instance();
        // Computed from the driver's count, not incremented here: with a baseline of 120 and a
        // driver count of 125, this is 5.
        m_Frames = driver.FrameCount() - m_FirstFrame;
        // Called before the trace check, so the callback also runs in playbacks without a trace.
        if (m_OnFrame)
            m_OnFrame();
        if (!m_Trace)
            return;
        const glm::vec3 p = driver.PlayerPosition();
        char line[160];
        std::snprintf(line, sizeof line, "%ld %d %.5f %.5f %.5f", m_Frames, driver.State(), p.x, p.y, p.z);
        m_Trace->push_back(line);
    }

    // Evaluates a condition against the game's present state and changes nothing, so a wait can
    // ask repeatedly. An object that cannot be found makes its condition false, not an error: a
    // wait on a misspelt name uses up its frames.
    bool Holds(const ScriptCommand& command) const
    {
        using C = ScriptCommand;
        const FrameDriver& driver = FrameDriver::Instance();
        const LevelState& level = LevelState::Instance();
        const bool inLevel = driver.State() == GS_LEVEL && level.m_LevelBuilt;
        const Application& app = Application::Instance();
        switch (command.condition)
        {
        case C::State:
            return driver.State() == command.value;
        case C::TitleCard:
            return inLevel && !level.m_TitleCardPassed;
        case C::Running:
            return inLevel && level.m_TitleCardPassed && !app.m_IsPaused;
        case C::Paused:
            return app.m_IsPaused;
        case C::Ended:
            // Either sign is enough: the credits state, or the end line logged since the last
            // Level command. An end line from an earlier level lies before the mark and does not
            // count.
            return driver.State() == GS_CREDITS || driver.LogSince(m_LevelLogMark).find(kEndOfLevelLine) != std::string::npos;
        case C::Near:
            // Measured in all three dimensions, while WalkTo ignores height. With the player at
            // (3, 2, 4), the point (3, 0, 4) and radius 1, WalkTo has arrived but this is false,
            // the distance being 2.
            return glm::length(driver.PlayerPosition() - glm::vec3(command.x, command.y, command.z)) <= command.radius;
        case C::Inside:
        {
            const auto& all = GameObjMgr::Instance().m_AllObjects;
            const auto found = all.find(command.text);
            if (found == all.end() || !found->second->m_PHYComponent || !found->second->m_PHYComponent->m_BVSet)
                return false;
            glm::vec3 closest(0.0f);
            const glm::vec3 p = driver.PlayerPosition();
            ClosestPointOnOBB(p, found->second->m_PHYComponent->m_BVSet->m_OBB, closest);
            // For a point within the box the closest point is the point itself, so the distance is
            // zero; the tolerance absorbs rounding.
            return glm::length(closest - p) < 1e-4f;
        }
        case C::ObjectNear:
        {
            const auto& all = GameObjMgr::Instance().m_AllObjects;
            const auto found = all.find(command.text);
            if (found == all.end() || !found->second->m_PHYComponent)
                return false;
            const glm::vec3 at(command.x, command.y, command.z);
            return glm::length(found->second->m_PHYComponent->m_Position - at) <= command.radius;
        }
        case C::LogHas:
            return driver.LogSince(m_LevelLogMark).find(command.text) != std::string::npos;
        case C::Dying:
            return Player::Instance().m_IsDying;
        case C::InLevel:
            // A level change names the next level at once; it is there once the level left has been freed.
            return inLevel && !level.m_LevelEnding && !EndOfLevelRequested && IsCurrentLevel(command.text);
        case C::Holds:
            // The whole value must match: with 5 expected, 7 does not hold.
            return Player::Instance().m_ActiveAbilities == static_cast<uint32_t>(command.value);
        case C::Grounded:
            return !Player::Instance().m_IsJumping;
        case C::CameraFree:
            return !g_WorldHooks.IsCameraClipPlaying();
        case C::CleanLog:
            return ProblemLines(driver.LogSince(m_LevelLogMark)).empty();
        case C::None:
            break;
        }
        return false;
    }

    bool Do(const ScriptCommand& command, std::string& why)
    {
        using C = ScriptCommand;
        FrameDriver& driver = FrameDriver::Instance();
        switch (command.kind)
        {
        case C::Level:
            // The mark is taken before the level starts, so that lines logged during the start
            // belong to the new level, also in the report of a failed start.
            m_LevelLogMark = driver.LogSize();
            if (!driver.StartLevel(command.text))
            {
                why = driver.Error();
                return false;
            }
            return true;
        case C::Start:
            if (!driver.PressStart())
            {
                why = "START did not start the level";
                return false;
            }
            return true;
        case C::Frames:
            driver.Frame(command.count);
            return true;
        case C::Press:
        case C::Release:
            // A button of zero or more selects the mouse; a negative one means the command names a
            // key.
            if (command.button >= 0)
                command.kind == C::Press ? driver.ButtonDown(command.button) : driver.ButtonUp(command.button);
            else
                command.kind == C::Press ? driver.KeyDown(command.key) : driver.KeyUp(command.key);
            return true;
        case C::Tap:
            driver.Tap(command.key);
            return true;
        case C::Hold:
            driver.KeyDown(command.key);
            driver.Frame(command.count);
            driver.KeyUp(command.key);
            return true;
        case C::Mouse:
            // The cast drops fractions towards zero: 2.7 becomes 2 and -2.7 becomes -2.
            driver.MoveMouseBy(static_cast<int>(command.x), static_cast<int>(command.y));
            return true;
        case C::MouseTo:
            driver.MoveMouse(static_cast<int>(command.x), static_cast<int>(command.y));
            return true;
        case C::Click:
            // Press and release each get a frame of their own, so a click costs two frames.
            driver.ButtonDown(command.button);
            driver.Frame();
            driver.ButtonUp(command.button);
            driver.Frame();
            return true;
        case C::Wheel:
            // One call per notch, with the sign as direction: -3 gives three calls of -1, and 0
            // gives none.
            for (int i = 0; i < (command.count < 0 ? -command.count : command.count); ++i)
                driver.Wheel(command.count < 0 ? -1 : 1);
            return true;
        case C::Wait:
            if (driver.RunUntil([&] { return Holds(command); }, command.count))
                return true;
            why = "did not hold within " + std::to_string(command.count) + " frames";
            return false;
        case C::Expect:
            if (Holds(command))
                return true;
            why = "does not hold";
            // The offending lines are listed under the reason, as the condition alone does not say
            // what was logged.
            if (command.condition == C::CleanLog)
                for (const std::string& line : ProblemLines(driver.LogSince(m_LevelLogMark)))
                    why += "\n    " + line;
            return false;
        case C::WalkTo:
            return WalkTo(driver, command.x, command.z, command.radius, command.count, why);
        case C::Face:
            return Face(driver, command.x, command.z, command.count, why);
        case C::Aim:
            return Aim(driver, command.text, command.count, why);
        case C::Screenshot:
            // Without a folder the command passes, so the same script plays with or without
            // pictures.
            if (PictureFolder().empty())
                return true;
            if (driver.SaveShownFrame(PictureFolder() / (command.text + ".png"), command.width, command.height))
                return true;
            why = driver.Error();
            return false;
        }
        why = "unknown command";
        return false;
    }

    std::string Situation() const
    {
        const FrameDriver& driver = FrameDriver::Instance();
        const glm::vec3 p = driver.PlayerPosition();
        std::ostringstream out;
        out << "  after " << m_Frames << " frames: state " << driver.State() << ", player at (" << p.x << ", " << p.y
            << ", " << p.z << ")";
        const std::string log = driver.LogSince(m_LevelLogMark);
        // Keeps the last 1500 characters: a log of 4000 is shown from offset 2500, which may fall
        // in the middle of a line.
        const size_t tail = log.size() > 1500 ? log.size() - 1500 : 0;
        out << "\n  --- log (last lines) ---\n" << log.substr(tail);
        return out.str();
    }

    std::vector<std::string>* m_Trace;
    std::function<void()> m_OnFrame;
    long m_FirstFrame = 0;
    long m_Frames = 0;
    size_t m_LevelLogMark = 0;
};
} // namespace

void SetPictureFolder(const std::filesystem::path& folder)
{
    PictureFolder() = folder;
}

PlayResult PlayScript(const std::vector<ScriptCommand>& commands, std::vector<std::string>* trace,
                      std::function<void()> onFrame)
{
    // The temporary Run lives until the end of this statement, so the observer is hooked for the
    // whole of Play and gone when the caller gets the result.
    return Run(trace, std::move(onFrame)).Play(commands);
}

PlayResult PlayScriptFile(const std::string& path, std::vector<std::string>* trace, std::function<void()> onFrame)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return PlayResult{false, "cannot read " + path, 0};
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<ScriptCommand> commands;
    std::vector<std::string> errors;
    // Parsing finishes before anything is played, so an error on the last line still means that no
    // frame runs, and the report lists all the errors gathered.
    if (!ParseInputScript(text.str(), commands, errors))
    {
        std::string report = path + " does not read:";
        for (const std::string& error : errors)
            report += "\n  " + error;
        return PlayResult{false, report, 0};
    }
    return PlayScript(commands, trace, std::move(onFrame));
}
} // namespace driver
