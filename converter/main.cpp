// Quillet: turns a dialog script into the dialog file the game loads.
#include "QuilletCommand.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    return QUILLET::RunQuillet(arguments, std::cerr);
}
