// Stages the test level into a copy of Resources for the end-to-end tests:
//   stage_test_level RESOURCES [MANIFEST...]
// Each further manifest's entries are added too (a title the manifest has already keeps its own entry).
#include "support/TestLevelStaging.h"

#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: %s RESOURCES [MANIFEST...]\n", argv[0]);
        return 2;
    }
    std::vector<std::filesystem::path> extra(argv + 2, argv + argc);
    std::string error;
    if (!fixture::StageTestLevel(argv[1], extra, error))
    {
        std::fprintf(stderr, "stage_test_level: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
