/*
 * Gathers small helpers that keep no state of their own. Most work on their arguments alone; the
 * save folder and file reading go through the platform layer, and one matrix overload takes its
 * size from the game window. Text from a file and text in memory share SplitLines, so both are cut
 * the same way.
 */
#include "Utilities.h"

#include "engine/GLUTWindow.h"
#include "platform/DataFile.h"
#include "platform/Paths.h"
#include "platform/SystemServices.h"

#include <cctype>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <system_error>

namespace ZENDAR
{
std::string GetSaveDirectory()
{
    std::string result;
    // These two texts are reported as they stand when no documents folder is named; a failed step
    // below replaces them.
    std::string failed = "the documents folder";
    std::string why = "neither HOME nor the user's folders name one";
    const std::string documents = PLATFORM::GetDocumentsFolder();
    if (!documents.empty())
    {
        // A fresh account may not have its documents folder yet; the save folder lives inside it, so make it.
        std::error_code ec;
        // The error code keeps a failure from throwing; its value is not looked at.
        std::filesystem::create_directories(documents, ec);
        result = documents + "/";
        for (const char* folder : {"Morvane/", "Tovaline/", "saves/"})
        {
            // The path grows by one folder per pass, so each parent is handled before its child.
            result += folder;
            if (PLATFORM::MakeDirectory(result, &why) == PLATFORM::MakeDirResult::Failed)
            {
                failed = result;
                // Emptied so that no half-made path is returned and the message below is printed;
                // failed keeps the path for it.
                result.clear();
                break;
            }
        }
    }
    if (result.empty())
        std::cout << "Unable to create save directory! " << failed << ": " << why << std::endl;
    return result;
}

std::string IntToString(int n)
{
    std::ostringstream out;
    out << n;
    return out.str();
}

std::string ToUpper(const std::string& text)
{
    std::string out = text;
    // toupper is undefined for negative values, so each char goes through unsigned char first.
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

bool ReadFileLines(const char* path, std::vector<std::string>& lines)
{
    std::string text;
    if (PLATFORM::ReadDataFile(path ? path : "", text) != PLATFORM::DataFileStatus::Ok)
        return false;
    // Reached only after a successful read, so a failure adds nothing to lines.
    const std::vector<std::string> read = SplitLines(text);
    lines.insert(lines.end(), read.begin(), read.end());
    return true;
}

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (PLATFORM::ReadLine(in, line))
        lines.push_back(line);
    return lines;
}

ListLine SplitListLine(const std::string& line)
{
    ListLine split;
    const size_t space = line.find(' ');
    // With no space the count is npos and substr takes the whole line. "a b c" splits into "a" and
    // "b c"; "a " gives an empty rest with hasRest true.
    split.identifier = line.substr(0, space);
    split.hasRest = space != std::string::npos;
    if (split.hasRest)
        split.rest = line.substr(space + 1);
    return split;
}

glm::mat4 ScreenToNdcMatrix(float width, float height)
{
    glm::mat4 m(1.0f);
    // glm fills by columns, so m[3] is the translation. At 800 x 600, pixel (0, 0) maps to (-1, 1)
    // and (400, 300) to (0, 0). Neither size may be zero.
    m[0] = glm::vec4(2.0f / width, 0.0f, 0.0f, 0.0f);
    m[1] = glm::vec4(0.0f, -2.0f / height, 0.0f, 0.0f);
    m[2] = glm::vec4(0.0f, 0.0f, 1.0f, 0.0f);
    m[3] = glm::vec4(-1.0f, 1.0f, 0.0f, 1.0f);
    return m;
}

void ScreenToNdcMatrix(glm::mat4& out)
{
    const GLUTWindow& window = GLUTWindow::Instance();
    out = ScreenToNdcMatrix(static_cast<float>(window.m_WinWidth), static_cast<float>(window.m_WinHeight));
}
} // namespace ZENDAR
