// Quillet as a program: the files one run works with, and the run itself, which reads the script, converts it and
// puts the dialog file beside it (written under a temporary name, then renamed over the old one), with its exit
// status and its messages.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace QUILLET
{

// The files one run works with, all in the current working directory.
struct DialogFileNames
{
    std::string script; // the argument after its last "\" or "/"
    std::string base;   // the script's name before its last dot: the prefix of every key
    std::string output; // base + ".xml"
};

DialogFileNames DialogFileNamesFor(const std::string& argument);

// The program: converts the script named by the first argument into its dialog file beside it. Returns the exit
// status: 0 once the file is in place (what the writer should check in the script goes to err, one line each),
// 1 with one line on err when nothing could be converted; an earlier dialog file then stays as it was.
int RunQuillet(const std::vector<std::string>& arguments, std::ostream& err);

} // namespace QUILLET
