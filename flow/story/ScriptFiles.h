// The level's two script files, one of named AI scripts and one of named camera scripts, read into two tables of
// named line lists at each level start. Nothing is interpreted when a file is read: a script becomes actions (an
// AI's queue) or clips (a camera clip list that plays at once) only when something asks for it by name.
#pragma once

#include <istream>
#include <string>
#include <vector>

namespace ZENDAR
{
class AI;
class GameObjInst;

// One named script: its lines as the file holds them, with each line's number in the file for messages.
struct ScriptEntry
{
    std::string name;
    std::vector<std::string> lines;
    std::vector<int> lineNumbers;
};

// Scripts by name, first entry first; a name given twice is found at its first entry. Every table starts with an
// entry of no name and no lines.
struct ScriptTable
{
    // The file the entries came from, for messages.
    std::string path;
    std::vector<ScriptEntry> entries{ScriptEntry{}};

    // The first entry of that exact name, or null.
    const ScriptEntry* Find(const std::string& name) const;
};

ScriptTable& AIScriptTable();
ScriptTable& CameraScriptTable();

// Empties the table and reads scripts from the text: "Script: <name>" opens a block, an empty line closes it, a
// line holding "Comment:" is skipped anywhere, and every other line of an open block is kept as it stands.
void ReadScriptTable(std::istream& in, ScriptTable& table);
// The same from a file (opened only for reading). A file that does not open leaves only the unnamed entry; one that
// opens but gives no script (empty, or no "Script:" line) is reported.
void LoadScriptFile(const std::string& path, ScriptTable& table);

enum class ScriptKind
{
    AI,
    Camera,
};
// Reports, as "<file>:<line> (script "<name>"): ...", each line that the kind's builder passes over: no keyword of
// the kind, or not the fields and values its keyword needs. The builders skip such a line and build the rest.
void CheckScriptTable(const ScriptTable& table, ScriptKind kind);

// The code that names the current level's files ("1-1"), from the level index of the object manager; empty for an
// index outside the level-name table.
std::string CurrentLevelCode();
// "Resources\XML\" + prefix + the current level's code + ".txt".
std::string LevelScriptPath(const std::string& prefix);
// The AI and camera tables of the current level ("ScriptAI<code>.txt", "ScriptCam<code>.txt"), checked as they load.
void LoadAIScripts();
void LoadCameraScripts();

// True for every character a filtered field drops: all but ASCII letters, digits, ',', '.' and '-'.
bool IsScriptStripChar(char c);
// The fields of a line's argument text (the line from the keyword's length on), cut at each '|'. Every piece that
// a '|' ends is filtered (the first one, with keepFirstName, only loses its whitespace) and kept even when empty;
// the rest after the last '|' is kept unfiltered when it is not empty.
std::vector<std::string> SplitScriptFields(const std::string& line, const std::string& keyword, bool keepFirstName);
// The fields as one list of floats: "PLAYER", "AI" and "CAMERA" give that position now (three values), any other
// field its comma-separated numbers. A piece that is not a number counts as 0 and, when badPiece is given, the
// first such piece is written there (and the result is to be refused).
std::vector<float> ParseScriptPoints(const std::vector<std::string>& fields, bool skipFirst,
                                     std::string* badPiece = nullptr);
// One number from the start of the text (leading whitespace skipped, trailing text ignored); false when the text
// does not begin with a finite number.
bool ParseScriptNumber(const std::string& text, float& value);
// The level object of that unique name, or null.
GameObjInst* ScriptFindObject(const std::string& name);

// Empties the AI's action queue and fills it from the named AI script. A name that names no script leaves the
// queue as it is.
void BuildAIScript(AI* ai, const std::string& scriptName);
// Appends the clips of the named camera script to the clip list of that name (made when there is none) and plays
// it. A name that names no script plays nothing.
void BuildCameraScript(const std::string& scriptName);
} // namespace ZENDAR
