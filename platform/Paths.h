// Paths and text lines as the game's data spells them.
//
// The game's files were written on Windows: paths carry backslashes and text files may end their lines with
// "\r\n". Every path the program opens goes through NativePath, and every line reader uses ReadLine, so those
// files read the same here.
#pragma once

#include <istream>
#include <string>

namespace PLATFORM
{
// The path with every '\' turned into '/'.
std::string NativePath(const std::string& path);

// std::getline that also drops one trailing '\r'. Returns the stream, so it can drive a loop.
std::istream& ReadLine(std::istream& in, std::string& line);
} // namespace PLATFORM
