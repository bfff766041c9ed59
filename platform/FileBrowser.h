// The folder walk behind the file dialog: what a folder under the working directory holds, and how a typed name
// becomes a path. The dialog never leaves the working directory, so a chosen path is always relative to it.
#pragma once

#include <string>
#include <vector>

namespace PLATFORM
{
// True when a file name matches a dialog filter: "*.*" and "*" take every file, "*.xml" the files ending in .xml
// (letter case aside), several patterns may be joined with ';'.
bool MatchesFilePattern(const std::string& fileName, const std::string& pattern);

class FileBrowser
{
public:
    struct Entry
    {
        std::string name;
        bool folder = false;
    };

    // The root is the working directory unless a test hands another.
    explicit FileBrowser(const std::string& root = std::string());

    // The folder shown, relative to the root ('/' separated, empty at the root).
    const std::string& Folder() const { return m_Folder; }
    bool AtRoot() const { return m_Folder.empty(); }
    // Goes into a subfolder of the one shown, or up with ".."; never above the root. False when refused.
    bool Enter(const std::string& name);
    // Shows a folder given relative to the root, when it exists and stays inside; false (unchanged) otherwise.
    bool SetFolder(const std::string& folder);

    // Subfolders first, then the files that match the pattern; each part in name order. Hidden entries are left out.
    std::vector<Entry> List(const std::string& pattern) const;

    // Turns a typed name (relative to the folder shown, '\' or '/' between parts) into a path relative to the root,
    // adding the default extension when the name has none. False with a message for a name that is empty, absolute
    // or climbs out of the root.
    bool Resolve(const std::string& typed, const std::string& defaultExtension, std::string& path,
                 std::string& error) const;

    // The path relative to the root as a path the program can open.
    std::string FullPath(const std::string& relative) const;
    bool IsFile(const std::string& relative) const;
    bool IsFolder(const std::string& relative) const;

private:
    std::string m_Root;
    std::string m_Folder;
};
}  // namespace PLATFORM
