// Every dialog line the game has loaded, by key: each level start adds the level's dialog file (written by
// Quillet), and a key loaded again replaces its line. Lines of earlier levels stay and can still be played.
#pragma once

#include "flow/story/DialogData.h"

#include <tinyxml.h>

#include <map>
#include <string>

namespace ZENDAR
{
class DialogDatabase
{
public:
    static DialogDatabase& Instance();

    DialogDatabase(const DialogDatabase&) = delete;
    DialogDatabase& operator=(const DialogDatabase&) = delete;

    // Loads the document at the path and adds its lines. False, after saying why, for an empty path or a file that
    // does not load; the lines loaded before stay as they were.
    bool LoadFile(const std::string& path);
    // The same from a document's text (no file), under a name for messages.
    bool LoadText(const std::string& xml, const std::string& name = "(text)");
    // Adds the lines of the document held: the root's child elements, each one key and one line.
    bool Parse();

    // The line of that exact key, or null.
    const DialogData* Find(const std::string& key) const;

    std::map<std::string, DialogData> m_Dialogs;
    TiXmlDocument m_Document;

private:
    DialogDatabase() = default;
};
} // namespace ZENDAR
