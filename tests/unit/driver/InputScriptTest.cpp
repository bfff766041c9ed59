// The playthrough scripts' reader: what each line reads as, and that every wrong line is named with its number while
// the rest still reads.
#include <gtest/gtest.h>

#include "driver/InputScript.h"

#include <random>

using namespace driver;
using C = ScriptCommand;

namespace
{
// Reads a line that must give exactly one command. The checks are EXPECT because ASSERT cannot be
// used in a function that returns a value; after a failure with no command a default one is
// returned, so the caller's checks still have something to read.
ScriptCommand One(const std::string& line)
{
    std::vector<ScriptCommand> commands;
    std::vector<std::string> errors;
    EXPECT_TRUE(ParseInputScript(line, commands, errors)) << line << ": " << (errors.empty() ? "" : errors[0]);
    EXPECT_EQ(commands.size(), 1u) << line;
    return commands.empty() ? ScriptCommand() : commands[0];
}
} // namespace

TEST(InputScript, ReadsEveryCommand)
{
    EXPECT_EQ(One("level TEST LEVEL").text, "TEST LEVEL");
    // Extra blanks before the text and the comment after it are dropped, while the single blank
    // inside "TEST LEVEL" above is kept.
    EXPECT_EQ(One("level   1-1   # the first").text, "1-1");
    EXPECT_EQ(One("start").kind, C::Start);
    EXPECT_EQ(One("frames 120").count, 120);

    const ScriptCommand press = One("press w");
    EXPECT_EQ(press.kind, C::Press);
    EXPECT_EQ(press.key, 'w');
    EXPECT_EQ(One("press W").key, 'w') << "the game keeps letters in lower case";
    // Named keys become the character codes the keyboard callback delivers: 27 is ASCII escape,
    // and enter is a carriage return, not a line feed.
    EXPECT_EQ(One("release esc").key, 27);
    EXPECT_EQ(One("tap space").key, ' ');
    EXPECT_EQ(One("tap enter").key, '\r');
    EXPECT_EQ(One("tap backquote").key, '`');
    // Mouse buttons use GLUT's numbers: 0 left, 1 middle, 2 right. A plain "click" means the left
    // one.
    EXPECT_EQ(One("press lmb").button, 0);
    EXPECT_EQ(One("release rmb").button, 2);
    const ScriptCommand hold = One("hold d 30");
    EXPECT_EQ(hold.kind, C::Hold);
    EXPECT_EQ(hold.key, 'd');
    EXPECT_EQ(hold.count, 30);

    const ScriptCommand look = One("mouse 300 -20");
    EXPECT_EQ(look.kind, C::Mouse);
    EXPECT_EQ(look.x, 300.0f);
    EXPECT_EQ(look.y, -20.0f);
    EXPECT_EQ(One("mouseto 720 450").kind, C::MouseTo);
    EXPECT_EQ(One("click").button, 0);
    EXPECT_EQ(One("click mmb").button, 1);
    // The sign of count carries the direction, so "down 3" is -3. The wheel is the one kind that
    // SurvivesAnyText allows a negative count.
    EXPECT_EQ(One("wheel up").count, 1);
    EXPECT_EQ(One("wheel down 3").count, -3);
}

TEST(InputScript, ReadsEveryCondition)
{
    // A wait's frames and what its condition looks for are kept apart: "wait holds dilate within 120" waits up to
    // 120 frames for the ability bit 1.
    struct Case
    {
        const char* line;
        C::Kind kind;
        C::Condition condition;
        int count;
        int value;
    };
    // Lines without "within" get kDefaultWaitFrames, and so do the expect lines. A state can be
    // given by number or by name: "state 6" and "state credits" both give 6. For holds, value is
    // the ability bit (dilate 1, ethereal 4, motion 16) and "none" is 0, the same 0 that
    // conditions without an argument carry.
    const Case cases[] = {
        {"wait ended", C::Wait, C::Ended, kDefaultWaitFrames, 0},
        {"wait ended within 180", C::Wait, C::Ended, 180, 0},
        {"expect title-card", C::Expect, C::TitleCard, kDefaultWaitFrames, 0},
        {"expect running", C::Expect, C::Running, kDefaultWaitFrames, 0},
        {"wait paused within 5", C::Wait, C::Paused, 5, 0},
        {"wait dying", C::Wait, C::Dying, kDefaultWaitFrames, 0},
        {"expect state 6", C::Expect, C::State, kDefaultWaitFrames, 6},
        {"wait state credits within 60", C::Wait, C::State, 60, 6},
        {"wait state menu", C::Wait, C::State, kDefaultWaitFrames, 2},
        {"wait grounded within 90", C::Wait, C::Grounded, 90, 0},
        {"wait camera-free", C::Wait, C::CameraFree, kDefaultWaitFrames, 0},
        {"expect clean-log", C::Expect, C::CleanLog, kDefaultWaitFrames, 0},
        {"expect holds none", C::Expect, C::Holds, kDefaultWaitFrames, 0},
        {"wait holds dilate within 120", C::Wait, C::Holds, 120, 1},
        {"wait holds none", C::Wait, C::Holds, kDefaultWaitFrames, 0},
        {"expect holds ethereal", C::Expect, C::Holds, kDefaultWaitFrames, 4},
        {"expect holds motion", C::Expect, C::Holds, kDefaultWaitFrames, 16},
    };
    for (const Case& c : cases)
    {
        const ScriptCommand command = One(c.line);
        EXPECT_EQ(command.kind, c.kind) << c.line;
        EXPECT_EQ(command.condition, c.condition) << c.line;
        EXPECT_EQ(command.count, c.count) << c.line;
        EXPECT_EQ(command.value, c.value) << c.line;
    }
    // The fourth number is the radius and the one after "within" the frames, so 1.5 and 400 must
    // not change places. Without a fourth number the radius is 0.5, for objects too.
    const ScriptCommand near = One("wait near 0 0.5 -10 1.5 within 400");
    EXPECT_EQ(near.condition, C::Near);
    EXPECT_EQ(near.z, -10.0f);
    EXPECT_EQ(near.radius, 1.5f);
    EXPECT_EQ(near.count, 400);
    EXPECT_EQ(One("expect near 1 2 3").radius, 0.5f);
    EXPECT_EQ(One("expect inside Exit").text, "Exit");
    // The object's name comes before the coordinates, which shifts every number by one field
    // compared with "near".
    const ScriptCommand ferry = One("wait object-near Ferry 0 -0.25 -1.1 0.2 within 300");
    EXPECT_EQ(ferry.condition, C::ObjectNear);
    EXPECT_EQ(ferry.text, "Ferry");
    EXPECT_EQ(ferry.y, -0.25f);
    EXPECT_EQ(ferry.radius, 0.2f);
    EXPECT_EQ(ferry.count, 300);
    EXPECT_EQ(One("expect object-near Lift 1 2 3").radius, 0.5f);
    // Quotes keep the blanks at both ends of the text, and "within" is still read after the
    // closing quote. A single word needs no quotes.
    const ScriptCommand log = One("wait log \"   ***   END OF LEVEL   ***   \" within 20");
    EXPECT_EQ(log.text, "   ***   END OF LEVEL   ***   ");
    EXPECT_EQ(log.count, 20);
    EXPECT_EQ(One("expect log Respawning").text, "Respawning");
    const ScriptCommand level = One("wait level 1-2 within 400");
    EXPECT_EQ(level.condition, C::InLevel);
    EXPECT_EQ(level.text, "1-2");
    EXPECT_EQ(level.count, 400);
}

TEST(InputScript, ReadsTheSteeringCommands)
{
    // The two numbers are x and z on the ground, so -8 lands in z and not in y; "face" reads its
    // pair the same way.
    const ScriptCommand walk = One("walkto 1.5 -8 within 300");
    EXPECT_EQ(walk.kind, C::WalkTo);
    EXPECT_EQ(walk.x, 1.5f);
    EXPECT_EQ(walk.z, -8.0f);
    EXPECT_EQ(walk.radius, kDefaultWalkRadius);
    EXPECT_EQ(walk.count, 300);
    // A third number is the radius, not the frames: 0.1 replaces the default radius while count
    // keeps its own default.
    const ScriptCommand close = One("walkto 0 -3 0.1");
    EXPECT_EQ(close.radius, 0.1f);
    EXPECT_EQ(close.count, kDefaultWaitFrames);
    const ScriptCommand face = One("face -2 4");
    EXPECT_EQ(face.kind, C::Face);
    EXPECT_EQ(face.x, -2.0f);
    EXPECT_EQ(face.z, 4.0f);
    const ScriptCommand aim = One("aim Crate within 40");
    EXPECT_EQ(aim.kind, C::Aim);
    EXPECT_EQ(aim.text, "Crate");
    EXPECT_EQ(aim.count, 40);
    EXPECT_EQ(One("screenshot 1-1-start").text, "1-1-start");
    // A width of 0 says that the line gave no size.
    EXPECT_EQ(One("screenshot 1-1-start").width, 0);
    const ScriptCommand small = One("screenshot 1-1 160x100");
    EXPECT_EQ(small.text, "1-1");
    EXPECT_EQ(small.width, 160);
    EXPECT_EQ(small.height, 100);

    // Each line breaks one rule: a number missing, not numeric or left over, a radius that is not
    // above zero, a name missing or of two words, a picture name with a path in it, a size that is
    // not two positive numbers, an unknown ability, or a level without its title.
    for (const char* wrong : {"walkto 1", "walkto a b", "walkto 1 2 0", "walkto 1 2 -1", "walkto 1 2 3 4",
                              "face 1", "face 1 2 3", "aim", "aim A B", "aim Crate within soon", "screenshot",
                              "screenshot ../up", "screenshot a/b", "screenshot s 0x100", "screenshot s 160",
                              "screenshot s 160x100x2", "screenshot s big", "screenshot s 160x100 more", "expect holds flight", "wait level"})
    {
        std::vector<ScriptCommand> commands;
        std::vector<std::string> errors;
        EXPECT_FALSE(ParseInputScript(wrong, commands, errors)) << wrong;
        // A refused line must leave no half-read command behind.
        EXPECT_TRUE(commands.empty()) << wrong;
    }
}

TEST(InputScript, NamesEveryWrongLineAndReadsTheRest)
{
    const std::string script = "# a comment\r\n"
                               "level TEST LEVEL\r\n"
                               "frames many\n"   // 3
                               "hold w\n"        // 4
                               "tap ctrl\n"      // 5
                               "\n"
                               "start\n"
                               "wait forever\n"  // 8
                               "expect near 1 2\n" // 9
                               "jump\n"          // 10
                               "wait ended within soon\n" // 11
                               "expect ended within 5\n"  // 12
                               "wait object-near 1 2 3\n" // 13: no name
                               "wait object-near\n"       // 14
                               "frames 10\n";
    std::vector<ScriptCommand> commands;
    std::vector<std::string> errors;
    EXPECT_FALSE(ParseInputScript(script, commands, errors));
    // ASSERT, because the loop below indexes `lines` by the error's position and more than ten
    // errors would run past its end.
    ASSERT_EQ(errors.size(), 10u);
    const char* lines[] = {"line 3: ", "line 4: ", "line 5: ", "line 8: ", "line 9: ", "line 10: ", "line 11: ",
                           "line 12: ", "line 13: ", "line 14: "};
    // rfind with position 0 can match only at the start, so this checks that the message begins
    // with its line number.
    for (size_t i = 0; i < errors.size(); ++i)
        EXPECT_EQ(errors[i].rfind(lines[i], 0), 0u) << errors[i];
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].line, 2);
    EXPECT_EQ(commands[0].text, "TEST LEVEL") << "a Windows line end is not part of the title";
    EXPECT_EQ(commands[1].kind, C::Start);
    EXPECT_EQ(commands[2].count, 10);
}

// Random bytes and shuffled words: the reader answers, never crashes, and every command it gives is whole.
TEST(InputScript, SurvivesAnyText)
{
    // The fixed seed gives the same texts on every run, so a failure can be repeated.
    std::mt19937 random(7);
    // Besides keywords these hold awkward values: 1e40 is beyond a float, 99999999999 beyond a
    // 32-bit int, and "nan" parses as a number in some readers. The lone quote leaves a text
    // unclosed, and "\n" splits the line.
    const char* words[] = {"level", "wait", "expect", "near", "within", "-1", "1e40", "nan", "hold", "w", "tap",
                           "log", "\"", "mouse", "99999999999", "state", "#", "\t", "\r", "\n", "inside", " "};
    for (int round = 0; round < 3000; ++round)
    {
        std::string text;
        const int length = static_cast<int>(random() % 40);
        for (int i = 0; i < length; ++i)
        {
            // About a third of the pieces are single bytes of any value, including zero and those
            // above 127; the rest are words, which get further into the reader than noise does.
            if (random() % 3 == 0)
                text += static_cast<char>(random() % 256);
            else
                text += std::string(words[random() % (sizeof words / sizeof *words)]) + " ";
        }
        std::vector<ScriptCommand> commands;
        std::vector<std::string> errors;
        const bool ok = ParseInputScript(text, commands, errors);
        // The result and the error list must agree, also for an empty text, which round lengths of
        // 0 produce.
        EXPECT_EQ(ok, errors.empty());
        for (const ScriptCommand& command : commands)
        {
            EXPECT_GE(command.count, command.kind == C::Wheel ? -1000000 : 0);
            // NaN is the only value unequal to itself, so the first half rejects it in x; the
            // second rejects a negative radius and NaN alike, since every comparison with NaN is
            // false.
            EXPECT_TRUE(command.x == command.x && command.radius >= 0.0f);
        }
    }
}
