// The dialog file Quillet writes: the game's DialogData records as XML, laid out as the game's DialogDatabase reads
// them, with their values escaped and the characters XML cannot hold taken out of the text.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace QUILLET
{

// The game's reflection names DialogData and its members by these type ids: the 32-bit FNV-1a hashes of
// "struct ZENDAR::DialogData", of the std::string, unsigned int and float member-pointer types of DialogData,
// read as signed numbers. The game only compares them with BASETYPEID "0", yet every dialog file carries exactly
// these, so they stay fixed here.
constexpr long kDialogDataTypeID = -484578728;
constexpr long kStringMemberTypeID = 1882979794;
constexpr long kUnsignedMemberTypeID = 794885993;
constexpr long kFloatMemberTypeID = -404943573;

// One line of dialog as the game's DialogData record holds it; texts are raw, the writer escapes them.
struct DialogEntry
{
    std::string key;
    std::string text;
    std::string nextKey;
    unsigned targetArea = 1;
    float displayTime = 0.0f;
    unsigned font = 0;
};

// Writes the dialog file the game's DialogDatabase reads, byte for byte in the layout every dialog file has.
class DialogXmlWriter
{
public:
    explicit DialogXmlWriter(std::ostream& out);
    DialogXmlWriter(const DialogXmlWriter&) = delete;
    DialogXmlWriter& operator=(const DialogXmlWriter&) = delete;

    // The root's opening line, the two entries the game plays to empty both text areas at a level start, and
    // the notice that asks writers to leave them alone.
    void WriteHeader();
    void WriteEntry(const DialogEntry& entry);
    // A script line holding "comment:", copied as an XML comment (the bare marker gives an empty line).
    void WriteComment(const std::string& scriptLine);
    // The closing tag, without a line end after it, as every dialog file ends.
    void WriteFooter();

private:
    void Flush();

    std::ostream& m_out;
    std::string m_buffer;
};

// Attribute values: "&", "<", ">" and the double quote become entities, which the game's XML reader decodes.
std::string EscapeXmlValue(std::string_view text);
// Comment bodies: no two hyphens in a row, and none where the body meets the closing "-->".
std::string EscapeXmlComment(std::string_view text);

// What RemoveCharactersXmlCannotHold took out of a text.
struct LeftOutCharacters
{
    std::size_t count = 0;       // characters, and bytes that are not UTF-8, each counted once
    std::size_t firstColumn = 0; // 1-based byte position of the first of them in the text as it was
    std::string first;           // what the first was, worded for the writer
};

// No entity can stand for these, so an XML reader refuses the whole file: NUL and the other C0 controls but tab,
// line feed and carriage return, U+FFFE and U+FFFF, surrogates encoded in UTF-8, and bytes that are not UTF-8
// (overlong forms and code points past U+10FFFF among them). Everything else, all valid UTF-8, stays as it is.
LeftOutCharacters RemoveCharactersXmlCannotHold(std::string& text);

} // namespace QUILLET
