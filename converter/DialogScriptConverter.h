// Quillet's conversion: a dialog script, read line by line, becomes the entries of a level's dialog file. Groups of
// one line or an exchange of two are keyed by the script's name and their number; speaker tags pick a font,
// "time:" markers a display time, "comment:" lines become XML comments and "<end>" ends a conversation. What
// converts but probably not as the writer meant is kept as warnings with its line.
#pragma once

#include "DialogXmlWriter.h"

#include <cstddef>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace QUILLET
{

// Something in a script that converts, but not the way its writer probably meant; the file is still written.
struct ScriptWarning
{
    std::size_t line = 0; // 1-based line of the script
    std::string message;
};

// A line's text once its "time:" marker is taken off, and how long it stays on screen.
struct DisplayTimeSplit
{
    std::string text;
    float seconds = 4.0f;
    bool numberMissing = false; // a marker without a time from 0 to a day after it: the default stays
};

// A line's text once its speaker tag is taken off, and the font the tag picks.
struct SpeakerSplit
{
    std::string text;
    unsigned font = 0;
};

DisplayTimeSplit SplitDisplayTime(const std::string& line);
SpeakerSplit SplitSpeakerTag(const std::string& text);

// Turns a dialog script into the entries of a level's dialog file, one script line at a time.
//
// Groups are numbered from 1 in script order and keyed base + number + "_1" (one line) or "_1", "_2" (two
// lines); the key of every group never depends on what the others hold, since the AI scripts start lines by
// these keys.
class DialogScriptConverter
{
public:
    DialogScriptConverter(std::string base, std::ostream& xml);

    void ReadLine(const std::string& scriptLine, std::size_t lineNumber);
    // Writes the last group and the closing text.
    void Finish();

    const std::vector<ScriptWarning>& Warnings() const { return m_warnings; }

private:
    struct PendingLine
    {
        std::string text;
        std::size_t lineNumber;
    };

    void TakeOutWhatXmlCannotHold(std::string& line, std::size_t lineNumber);
    void WriteGroup();
    void WriteOneLineGroup(const std::string& next);
    void WriteExchange(const std::string& next);
    DisplayTimeSplit SplitTimeReporting(const PendingLine& line);
    void WriteLine(const std::string& key, const std::string& text, const std::string& next, unsigned area,
                   float seconds);

    std::string m_base;
    DialogXmlWriter m_writer;
    unsigned long m_groupNumber = 0;
    std::vector<PendingLine> m_group;
    bool m_endMark = false;
    std::vector<ScriptWarning> m_warnings;
};

// The whole conversion: script text in (any line ends, an optional UTF-8 byte-order mark), dialog file out.
// Returns what the writer should hear about, in line order; a stream that fails to read shows as script.bad()
// afterwards.
std::vector<ScriptWarning> ConvertDialogScript(std::istream& script, const std::string& base, std::ostream& xml);

} // namespace QUILLET
