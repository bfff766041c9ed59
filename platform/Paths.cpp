/*
 * Rewrites paths and text lines in plain string passes; ReadLine's result turns false once no line
 * is left.
 */
#include "Paths.h"

#include <algorithm>

namespace PLATFORM
{
std::string NativePath(const std::string& path)
{
    std::string out = path;
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

std::istream& ReadLine(std::istream& in, std::string& line)
{
    std::getline(in, line);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return in;
}
} // namespace PLATFORM
