// What the playthroughs' clean-log check counts as a problem with a level's content.
#include "driver/LogProblems.h"

#include <gtest/gtest.h>

TEST(LogProblems, FindsTheGamesComplaintsAndNotItsOwnBlankParticleSystem)
{
    struct Case
    {
        const char* line;
        bool problem;
    };
    const Case cases[] = {
        {"Particle Effect \"Sparks\" not found!", true},
        {"Particle Effect \"\" not found!", false}, // the player's transfer system, made before its first effect
        {"createParticleSystem(\"\")", false},
        {"Resources/XML/triggers/Level4-1.txt:12: unknown label", true},
        {"DIE", true},
        {"PlaySFX: \"SFX_BELL\"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(driver::ProblemLines(std::string(c.line) + "\n").size(), c.problem ? 1u : 0u) << c.line;
}
