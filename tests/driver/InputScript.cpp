/*
 * Turns the text of a script into a list of ScriptCommand values. ParseInputScript cuts each line
 * at its comment, splits it into words and hands both to ParseLine, which picks a branch by the
 * first word and fills one command; wait and expect pass the rest to ReadCondition. The word
 * readers above them report a word they can't use by false or -1, and their callers make the
 * message. A refused line leaves an error and no command, and reading goes on with the next line.
 */
#include "driver/InputScript.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace driver
{
namespace
{
// Splits at white space and knows nothing of quotes, so a quoted title of two words comes back as
// two; text that has to stay whole goes through RestOfLine.
std::vector<std::string> Words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    std::string word;
    while (in >> word)
        words.push_back(word);
    return words;
}

// The rest of the line after the first `skip` words, blanks around it dropped and one pair of quotes taken off.
std::string RestOfLine(const std::string& line, size_t skip)
{
    // Each turn passes the blanks and then one word. Once the line runs out, the position stays
    // npos through the remaining turns and the result is empty.
    size_t at = 0;
    for (size_t i = 0; i < skip; ++i)
    {
        at = line.find_first_not_of(" \t", at);
        at = at == std::string::npos ? at : line.find_first_of(" \t", at);
    }
    if (at == std::string::npos)
        return "";
    const size_t first = line.find_first_not_of(" \t", at);
    if (first == std::string::npos)
        return "";
    // For level "A B" with one word skipped, first is 6 and the last non-blank is 10: five
    // characters, of which A B is left without the quotes. A lone quote is both front and back, so
    // the size test keeps it as text.
    std::string rest = line.substr(first, line.find_last_not_of(" \t") + 1 - first);
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"')
        rest = rest.substr(1, rest.size() - 2);
    return rest;
}

// The whole word must be a decimal number within a million of zero: 12x, 1.5 and an empty word
// fail. On failure the value keeps what it held, so a caller can put a default there first.
bool ReadInt(const std::string& word, int& value)
{
    // strtol sets errno on overflow but doesn't clear it on success; an ERANGE left by an earlier
    // call would refuse a good number.
    errno = 0;
    char* end = nullptr;
    const long n = std::strtol(word.c_str(), &end, 10);
    if (end == word.c_str() || *end != '\0' || errno == ERANGE || n < -1000000 || n > 1000000)
        return false;
    value = static_cast<int>(n);
    return true;
}

// strtof also accepts nan and inf. A NaN fails f == f, and the limits refuse the infinities,
// including the one that 1e99 overflows to, so errno isn't needed here.
bool ReadFloat(const std::string& word, float& value)
{
    char* end = nullptr;
    const float f = std::strtof(word.c_str(), &end);
    if (end == word.c_str() || *end != '\0' || !(f == f) || f > 1e9f || f < -1e9f)
        return false;
    value = f;
    return true;
}

int ButtonNamed(const std::string& word)
{
    if (word == "lmb")
        return 0;
    if (word == "mmb")
        return 1;
    if (word == "rmb")
        return 2;
    return -1;
}

// Names match exactly as written. Failing those, a single visible character stands for itself in
// lower case, so W and w give the same key.
bool KeyNamed(const std::string& word, unsigned char& key)
{
    static const struct
    {
        const char* name;
        unsigned char key;
    } kNames[] = {{"space", ' '}, {"enter", '\r'}, {"esc", 27}, {"tab", '\t'}, {"backspace", 8}, {"backquote", '`'}};
    for (const auto& named : kNames)
        if (word == named.name)
        {
            key = named.key;
            return true;
        }
    if (word.size() == 1 && std::isgraph(static_cast<unsigned char>(word[0])))
    {
        key = static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(word[0])));
        return true;
    }
    return false;
}

// A word that isn't in the table is tried as a number, so menu and 2 mean the same state. The
// number isn't held against the table.
bool StateNamed(const std::string& word, int& state)
{
    static const struct
    {
        const char* name;
        int state;
    } kStates[] = {{"splash", 0}, {"teamsplash", 1}, {"menu", 2}, {"loading", 3},
                   {"intro", 4},  {"level", 5},      {"credits", 6}};
    for (const auto& named : kStates)
        if (word == named.name)
        {
            state = named.state;
            return true;
        }
    return ReadInt(word, state);
}

// The ability bits by the names the scripts use.
bool AbilityNamed(const std::string& word, int& bits)
{
    static const struct
    {
        const char* name;
        int bits;
    } kAbilities[] = {{"none", 0},      {"dilate", 1},       {"radiance", 2},
                      {"ethereal", 4},  {"antigravity", 8},  {"motion", 16}};
    for (const auto& named : kAbilities)
        if (word == named.name)
        {
            bits = named.bits;
            return true;
        }
    return false;
}

// A trailing "within <frames>" of a line: cut off the words, its count kept; false (with the message) when the
// count is no count.
bool CutWithin(std::vector<std::string>& words, int& count, std::string& error)
{
    // Three words are the least that keep words[n - 2] from being the verb. For walkto 3 4 within
    // 90, n is 5, count becomes 90 and three words stay. Without such an ending the caller's
    // default count stands.
    const size_t n = words.size();
    if (n < 3 || words[n - 2] != "within")
        return true;
    if (!ReadInt(words[n - 1], count) || count < 0)
    {
        error = "\"" + words[n - 1] + "\" is not a count of frames";
        return false;
    }
    words.resize(n - 2);
    return true;
}

// Reads a condition from words[from]; false with the message in `error`.
bool ReadCondition(const std::vector<std::string>& words, size_t from, const std::string& line, ScriptCommand& command,
                   size_t& next, std::string& error)
{
    if (from >= words.size())
    {
        error = "a condition is missing";
        return false;
    }
    const std::string& name = words[from];
    // Tells the caller which word the condition left unused first; the branches below move it on
    // over the arguments they take.
    next = from + 1;
    using C = ScriptCommand;
    static const struct
    {
        const char* name;
        ScriptCommand::Condition condition;
    } kBare[] = {{"title-card", C::TitleCard}, {"running", C::Running},   {"paused", C::Paused},
                 {"ended", C::Ended},          {"dying", C::Dying},       {"grounded", C::Grounded},
                 {"camera-free", C::CameraFree}, {"clean-log", C::CleanLog}};
    for (const auto& bare : kBare)
        if (name == bare.name)
        {
            command.condition = bare.condition;
            return true;
        }
    if (name == "level")
    {
        command.condition = C::InLevel;
        if (next >= words.size())
        {
            error = "\"level\" takes a level's code or title";
            return false;
        }
        command.text = words[next++];
        return true;
    }
    if (name == "holds")
    {
        command.condition = C::Holds;
        if (next >= words.size() || !AbilityNamed(words[next], command.value))
        {
            error = "\"holds\" takes an ability: none, dilate, radiance, ethereal, antigravity or motion";
            return false;
        }
        ++next;
        return true;
    }
    if (name == "state")
    {
        command.condition = C::State;
        if (next >= words.size() || !StateNamed(words[next], command.value))
        {
            error = "\"state\" takes a state number or name (menu, loading, intro, level, credits)";
            return false;
        }
        ++next;
        return true;
    }
    // A moving platform is waited for where it stops: "object-near Ferry x y z" reads as "near" with a name first.
    const bool objectNear = name == "object-near";
    if (objectNear)
    {
        if (next >= words.size())
        {
            error = "\"object-near\" takes an object's name, x y z and an optional radius";
            return false;
        }
        command.text = words[next++];
    }
    if (name == "near" || objectNear)
    {
        command.condition = objectNear ? C::ObjectNear : C::Near;
        // For wait near 1 2 3, next is 2 and there are five words, so 2 + 3 just fits. With a
        // coordinate missing, the size test stops before a word past the end is read.
        if (next + 3 > words.size() || !ReadFloat(words[next], command.x) || !ReadFloat(words[next + 1], command.y) ||
            !ReadFloat(words[next + 2], command.z))
        {
            error = "\"near\" takes x y z and an optional radius";
            return false;
        }
        next += 3;
        // With nothing after z the radius stays at the 0.5 a ScriptCommand starts with. A word
        // that does follow is taken for the radius, so a stray one is refused as no distance. Zero
        // is accepted.
        if (next < words.size())
        {
            if (!ReadFloat(words[next], command.radius) || command.radius < 0.0f)
            {
                error = "the radius \"" + words[next] + "\" is not a distance";
                return false;
            }
            ++next;
        }
        return true;
    }
    if (name == "inside")
    {
        command.condition = C::Inside;
        if (next >= words.size())
        {
            error = "\"inside\" takes an object's name";
            return false;
        }
        command.text = words[next++];
        return true;
    }
    if (name == "log")
    {
        command.condition = C::LogHas;
        // The text runs to the end of the line.
        command.text = RestOfLine(line, from + 1);
        // The text came from the line and not from the words, so they are marked as used;
        // otherwise the caller would report them as unexpected.
        next = words.size();
        if (command.text.empty())
        {
            error = "\"log\" takes the text to look for";
            return false;
        }
        return true;
    }
    error = "unknown condition \"" + name + "\"";
    return false;
}

// Needs at least one word, which ParseInputScript ensures by skipping blank lines. On false, error
// holds the message and command may be half filled.
bool ParseLine(const std::string& line, const std::vector<std::string>& words, ScriptCommand& command,
               std::string& error)
{
    using C = ScriptCommand;
    const std::string& verb = words[0];
    const size_t n = words.size();
    // The count includes the verb: frames 10 needs 2.
    auto needs = [&](size_t count, const char* usage) {
        if (n != count)
            error = std::string("usage: ") + usage;
        return n == count;
    };
    if (verb == "level")
    {
        command.kind = C::Level;
        command.text = RestOfLine(line, 1);
        if (command.text.empty())
            error = "usage: level <title or code>";
        return !command.text.empty();
    }
    if (verb == "start")
    {
        command.kind = C::Start;
        return needs(1, "start");
    }
    if (verb == "frames")
    {
        command.kind = C::Frames;
        if (!needs(2, "frames <count>"))
            return false;
        if (!ReadInt(words[1], command.count) || command.count < 0)
        {
            error = "\"" + words[1] + "\" is not a count of frames";
            return false;
        }
        return true;
    }
    if (verb == "press" || verb == "release" || verb == "tap" || verb == "hold")
    {
        command.kind = verb == "press" ? C::Press : verb == "release" ? C::Release : verb == "tap" ? C::Tap : C::Hold;
        const bool hold = command.kind == C::Hold;
        if (!needs(hold ? 3 : 2, hold ? "hold <key> <frames>" : "press|release|tap <key>"))
            return false;
        command.button = ButtonNamed(words[1]);
        // Press and release are complete with a mouse button. Tap and hold go on to KeyNamed,
        // which doesn't know lmb and refuses it. For a key, button stays -1, which tells the two
        // apart.
        if (command.button >= 0 && (command.kind == C::Press || command.kind == C::Release))
            return true;
        if (!KeyNamed(words[1], command.key))
        {
            error = "\"" + words[1] + "\" is not a key (a character, space, enter, esc, tab, backspace, backquote)";
            return false;
        }
        if (hold && (!ReadInt(words[2], command.count) || command.count < 0))
        {
            error = "\"" + words[2] + "\" is not a count of frames";
            return false;
        }
        return true;
    }
    if (verb == "mouse" || verb == "mouseto")
    {
        command.kind = verb == "mouse" ? C::Mouse : C::MouseTo;
        int x = 0, y = 0;
        if (!needs(3, "mouse|mouseto <x> <y>"))
            return false;
        if (!ReadInt(words[1], x) || !ReadInt(words[2], y))
        {
            error = "pixels are whole numbers";
            return false;
        }
        command.x = static_cast<float>(x);
        command.y = static_cast<float>(y);
        return true;
    }
    if (verb == "click")
    {
        command.kind = C::Click;
        command.button = n == 1 ? 0 : ButtonNamed(words[1]);
        if (n > 2 || command.button < 0)
        {
            error = "usage: click [lmb|mmb|rmb]";
            return false;
        }
        return true;
    }
    if (verb == "wheel")
    {
        command.kind = C::Wheel;
        command.count = 1;
        if (n < 2 || n > 3 || (words[1] != "up" && words[1] != "down") ||
            (n == 3 && (!ReadInt(words[2], command.count) || command.count < 1)))
        {
            error = "usage: wheel up|down [count]";
            return false;
        }
        // The count was checked to be at least 1, so the sign comes from the direction alone:
        // wheel down 3 gives -3.
        if (words[1] == "down")
            command.count = -command.count;
        return true;
    }
    if (verb == "walkto" || verb == "face")
    {
        command.kind = verb == "walkto" ? C::WalkTo : C::Face;
        // The defaults go in before the line is read, because CutWithin and ReadFloat overwrite
        // them when the script gives a value.
        command.count = kDefaultWaitFrames;
        command.radius = kDefaultWalkRadius;
        std::vector<std::string> w = words;
        if (!CutWithin(w, command.count, error))
            return false;
        const bool walk = command.kind == C::WalkTo;
        const char* usage = walk ? "usage: walkto <x> <z> [radius] [within <frames>]" : "usage: face <x> <z> [within <frames>]";
        // Face may have three words at most, so w[3] is reached for walkto alone. Its radius must
        // be above zero, unlike that of near.
        if (w.size() < 3 || w.size() > (walk ? 4u : 3u) || !ReadFloat(w[1], command.x) || !ReadFloat(w[2], command.z) ||
            (w.size() == 4 && (!ReadFloat(w[3], command.radius) || command.radius <= 0.0f)))
        {
            error = usage;
            return false;
        }
        return true;
    }
    if (verb == "aim")
    {
        command.kind = C::Aim;
        command.count = kDefaultWaitFrames;
        std::vector<std::string> w = words;
        if (!CutWithin(w, command.count, error))
            return false;
        if (w.size() != 2)
        {
            error = "usage: aim <interactable> [within <frames>]";
            return false;
        }
        command.text = w[1];
        return true;
    }
    if (verb == "screenshot")
    {
        command.kind = C::Screenshot;
        if (n != 2 && n != 3)
        {
            error = "usage: screenshot <name> [<width>x<height>]";
            return false;
        }
        command.text = words[1];
        char end = 0;
        // The %c catches anything behind the height: 160x100 fills two fields, 160x100a three and
        // 160 one, so 2 is the one good result.
        if (n == 3 && (std::sscanf(words[2].c_str(), "%dx%d%c", &command.width, &command.height, &end) != 2 ||
                       command.width < 1 || command.height < 1 || command.width > 8192 || command.height > 8192))
        {
            error = "a picture's size is a width and a height such as 160x100, not " + words[2];
            return false;
        }
        if (command.text.find_first_of("/\\") != std::string::npos || command.text[0] == '.')
        {
            error = "a picture's name is a plain file name (no folder)";
            return false;
        }
        return true;
    }
    if (verb == "wait" || verb == "expect")
    {
        command.kind = verb == "wait" ? C::Wait : C::Expect;
        command.count = kDefaultWaitFrames;
        // A wait may end in "within <frames>"; what comes before it is the condition.
        std::vector<std::string> condition = words;
        std::string conditionLine = line;
        // An expect keeps its words as they are, so expect running within 5 is refused below with
        // unexpected "within".
        if (command.kind == C::Wait && n >= 3 && words[n - 2] == "within")
        {
            if (!ReadInt(words[n - 1], command.count) || command.count < 0)
            {
                error = "\"" + words[n - 1] + "\" is not a count of frames";
                return false;
            }
            condition.resize(n - 2);
            // The line is cut in step with the words because log reads its text from it: wait log
            // door opened within 60 looks for door opened. The last "within" is the right one, as
            // the word behind it has just been read as a number.
            conditionLine = line.substr(0, line.rfind("within"));
        }
        size_t next = 1;
        if (!ReadCondition(condition, 1, conditionLine, command, next, error))
            return false;
        if (next != condition.size())
        {
            error = "unexpected \"" + condition[next] + "\"";
            return false;
        }
        return true;
    }
    error = "unknown command \"" + verb + "\"";
    return false;
}
} // namespace

// Appends to both lists without clearing them. A text with no commands gives true.
bool ParseInputScript(const std::string& text, std::vector<ScriptCommand>& commands, std::vector<std::string>& errors)
{
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    bool ok = true;
    while (std::getline(in, raw))
    {
        // Counted before blank and comment lines are skipped, so the numbers match the script as
        // an editor shows it.
        ++number;
        if (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        // The cut pays no heed to quotes, so a title or log text can't contain a #. Without one,
        // find gives npos and the whole line stays.
        const std::string line = raw.substr(0, raw.find('#'));
        const std::vector<std::string> words = Words(line);
        if (words.empty())
            continue;
        ScriptCommand command;
        command.line = number;
        command.source = RestOfLine(line, 0);
        std::string error;
        if (ParseLine(line, words, command, error))
            commands.push_back(command);
        else
        {
            errors.push_back("line " + std::to_string(number) + ": " + error);
            ok = false;
        }
    }
    return ok;
}
} // namespace driver
