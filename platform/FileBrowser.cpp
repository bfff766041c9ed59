/*
 * Keeps track of one current folder below a root, lists it, and turns typed names into file paths.
 * The current folder is a "/"-joined path relative to the root, where an empty string means the
 * root itself. SetFolder and Enter change it, and List and Resolve start from it. Paths stay
 * relative until FullPath puts the root in front for a disk query.
 */
#include "FileBrowser.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace PLATFORM
{
namespace
{
std::string Lower(std::string text)
{
    // The cast to unsigned char matters: tolower is undefined for the negative values a plain char
    // can hold.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string TrimBlanks(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Splits a relative path into its parts, folding "." and "..". False when ".." would climb above the start.
bool NormaliseParts(const std::string& path, std::vector<std::string>& parts)
{
    std::string part;
    // Ends the current part. Empty parts, from doubled or trailing separators, vanish like ".", so
    // "a//./b/../c" leaves a and c.
    auto flush = [&]() {
        if (part.empty() || part == ".")
        {
            part.clear();
            return true;
        }
        if (part == "..")
        {
            part.clear();
            if (parts.empty())
                return false;
            parts.pop_back();
            return true;
        }
        parts.push_back(part);
        part.clear();
        return true;
    };
    for (char c : path)
    {
        if (c == '/' || c == '\\')
        {
            if (!flush())
                return false;
        }
        else
            part += c;
    }
    // The last part has no separator after it, so it is handled here; a closing ".." can still
    // fail.
    return flush();
}

std::string Join(const std::vector<std::string>& parts)
{
    std::string path;
    for (const std::string& part : parts)
        path += (path.empty() ? "" : "/") + part;
    return path;
}
}  // namespace

// Tries the ";"-separated items in turn, ignoring case. A blank item, and so an empty pattern,
// matches every name.
bool MatchesFilePattern(const std::string& fileName, const std::string& pattern)
{
    size_t start = 0;
    for (;;)
    {
        const size_t end = pattern.find(';', start);
        const std::string one = TrimBlanks(pattern.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (one.empty() || one == "*" || one == "*.*")
            return true;
        // Only a leading star is a wildcard; the rest is a literal ending. "*.OGG" becomes ".ogg"
        // and is compared with "theme.ogg" from position 5. The size check keeps that subtraction
        // from wrapping on shorter names.
        if (one.size() > 1 && one[0] == '*')
        {
            const std::string tail = Lower(one.substr(1));
            const std::string name = Lower(fileName);
            if (name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0)
                return true;
        }
        else if (Lower(one) == Lower(fileName))
            return true;
        if (end == std::string::npos)
            return false;
        start = end + 1;
    }
}

FileBrowser::FileBrowser(const std::string& root) : m_Root(root) {}

std::string FileBrowser::FullPath(const std::string& relative) const
{
    // Without a root, paths count from the process's working directory; adding "/" here would make
    // them absolute.
    if (m_Root.empty())
        return relative.empty() ? std::string(".") : relative;
    return relative.empty() ? m_Root : m_Root + "/" + relative;
}

bool FileBrowser::IsFile(const std::string& relative) const
{
    // With an error code the query answers false for a missing path instead of throwing.
    std::error_code ec;
    return fs::is_regular_file(FullPath(relative), ec);
}

bool FileBrowser::IsFolder(const std::string& relative) const
{
    std::error_code ec;
    return fs::is_directory(FullPath(relative), ec);
}

bool FileBrowser::SetFolder(const std::string& folder)
{
    std::vector<std::string> parts;
    // NormaliseParts would drop a leading separator as an empty part and take an absolute path for
    // a relative one.
    if (!folder.empty() && (folder[0] == '/' || folder[0] == '\\'))
        return false;
    if (!NormaliseParts(folder, parts))
        return false;
    const std::string joined = Join(parts);
    if (!IsFolder(joined))
        return false;
    m_Folder = joined;
    return true;
}

bool FileBrowser::Enter(const std::string& name)
{
    if (name == "..")
    {
        if (AtRoot())
            return false;
        // "maps/desert" becomes "maps", and "maps", having no slash, becomes the root.
        const size_t slash = m_Folder.rfind('/');
        m_Folder = slash == std::string::npos ? std::string() : m_Folder.substr(0, slash);
        return true;
    }
    // Only a single name may be appended, which keeps m_Folder free of "." and ".." parts.
    if (name.empty() || name == "." || name.find('/') != std::string::npos || name.find('\\') != std::string::npos)
        return false;
    const std::string next = m_Folder.empty() ? name : m_Folder + "/" + name;
    if (!IsFolder(next))
        return false;
    m_Folder = next;
    return true;
}

std::vector<FileBrowser::Entry> FileBrowser::List(const std::string& pattern) const
{
    std::vector<Entry> folders, files;
    std::error_code ec;
    // A folder that cannot be opened gives an empty list; an error midway ends the loop with the
    // entries found so far.
    for (fs::directory_iterator it(FullPath(m_Folder), ec), end; !ec && it != end; it.increment(ec))
    {
        const std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.')
            continue;
        // Kept apart from ec, so an entry whose type cannot be read is skipped without ending the
        // loop.
        std::error_code typeError;
        if (it->is_directory(typeError))
            folders.push_back(Entry{name, true});
        else if (it->is_regular_file(typeError) && MatchesFilePattern(name, pattern))
            files.push_back(Entry{name, false});
    }
    // Compares character codes, so "Zoo" sorts before "ant". Sorting the two lists separately
    // keeps folders ahead of files.
    auto byName = [](const Entry& a, const Entry& b) { return a.name < b.name; };
    std::sort(folders.begin(), folders.end(), byName);
    std::sort(files.begin(), files.end(), byName);
    folders.insert(folders.end(), files.begin(), files.end());
    return folders;
}

// Sets path on success or error on failure, leaving the other untouched. It does not check that
// the file exists.
bool FileBrowser::Resolve(const std::string& typed, const std::string& defaultExtension, std::string& path,
                          std::string& error) const
{
    const std::string name = TrimBlanks(typed);
    if (name.empty())
    {
        error = "Type a file name.";
        return false;
    }
    if (name[0] == '/' || name[0] == '\\' || (name.size() > 1 && name[1] == ':'))
    {
        error = "Choose a file inside the game's folder.";
        return false;
    }
    std::vector<std::string> parts;
    NormaliseParts(m_Folder, parts);
    std::vector<std::string> typedParts;
    // Noted now because normalising drops a trailing separator, and "maps/" would then pass as a
    // file name.
    const bool endsInSeparator = name.back() == '/' || name.back() == '\\';
    // The typed name counts from the folder shown, so climbing is checked against the whole path.
    if (!NormaliseParts(Join(parts) + "/" + name, typedParts))
    {
        error = "Choose a file inside the game's folder.";
        return false;
    }
    if (typedParts.empty() || endsInSeparator)
    {
        error = "Type a file name.";
        return false;
    }
    std::string& last = typedParts.back();
    // Only the last part is examined, and any dot in it counts as an extension: with "map",
    // "level" becomes "level.map" but "v1.2" stays.
    if (!defaultExtension.empty() && last.find('.') == std::string::npos)
        last += "." + defaultExtension;
    path = Join(typedParts);
    return true;
}
}  // namespace PLATFORM
