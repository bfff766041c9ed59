// Loading the game's XML documents, with either XML library, through one guard; and their text for a save.
//
// Both libraries parse nested elements by recursion, so a file nested a hundred thousand levels deep overflows the
// stack inside them. No file of the game nests more than a handful of levels, so text nested deeper than
// kMaxXmlNesting is refused, with a message naming the file, before a parser sees it. Files are read through
// ReadDataFile (regular files only, size-capped) and parsed from that buffer, never opened by the libraries.
#pragma once

#include "platform/DataFile.h"

#include <string>

class TiXmlDocument;
namespace tinyxml2
{
class XMLDocument;
}

namespace PLATFORM
{
constexpr int kMaxXmlNesting = 256;

// The deepest element nesting a parser could reach in text: an upper bound, never less than what either library
// would build. Stops counting once it passes limit.
int XmlNestingDepth(const std::string& text, int limit = kMaxXmlNesting);

// Parses text into doc after the nesting guard; label names the text in the guard's message (a file's path). False
// when the guard refuses or the parser fails (the parser's failure is left to the caller to report, as a file that
// does not load).
bool ParseXmlText(tinyxml2::XMLDocument& doc, const std::string& text, const std::string& label);
// TinyXML reads the same way its own file load does: line ends are made "\n" first. The document's value (the path
// a later save writes to) is left as it is.
bool ParseXmlText(TiXmlDocument& doc, const std::string& text, const std::string& label);

// Reads path with ReadDataFile and parses it as above. False for a missing, refused or malformed file; fault, when
// given, then says what is wrong (XmlFault).
bool LoadXmlFile(tinyxml2::XMLDocument& doc, const std::string& path, std::string* fault = nullptr);
bool LoadXmlFile(TiXmlDocument& doc, const std::string& path, std::string* fault = nullptr);

// What is wrong with an XML file that did not load, in words that follow "<file>: " in a message: "no such file",
// "the file is empty", "not XML", "line 7: the file ends inside this element (cut short)", "line 3: an attribute
// that cannot be read (in <Light>)". From the status of a read that failed, or from the text a parse refused and
// the document that refused it.
std::string XmlFault(DataFileStatus status);
std::string XmlFault(const tinyxml2::XMLDocument& doc, const std::string& text);
std::string XmlFault(const TiXmlDocument& doc, const std::string& text);

// The document as its file holds it, in each library's own printed layout: what a save writes.
std::string XmlText(const tinyxml2::XMLDocument& doc);
std::string XmlText(const TiXmlDocument& doc);
} // namespace PLATFORM
