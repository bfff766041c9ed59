// What the playthroughs' clean-log check counts as a problem with a level's content.
#include "driver/LogProblems.h"

#include <gtest/gtest.h>

// The first two rows differ in the quoted name alone: the message counts with Sparks and does not
// with an empty name, so a rule that takes or drops every such message fails here.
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
        {"Unable to load XML file. Resources/XML/Levels/Level1-1.xml: line 40: the file ends inside this element "
         "(cut short)",
         true},
        {"Resources\\XML\\ScriptAI1-1.txt:4: script \"Intro\", no command of this file, the line is skipped: Bogus: 1",
         true},
        {"LightMgr: Resources\\XML\\Lights\\Lights1-1.xml gives the level 20 point lights, more than the 16 the shader "
         "holds; the first 16 light it, the others only stay in the file.",
         true},
        {"PlaySFX: \"SFX_BELL\"", false},
    };
    // Each row goes in as a log of its own, closed by a newline, so the size is 1 or 0 for that
    // row alone. EXPECT_EQ lets later rows run after a failure.
    for (const Case& c : cases)
        EXPECT_EQ(driver::ProblemLines(std::string(c.line) + "\n").size(), c.problem ? 1u : 0u) << c.line;
}
