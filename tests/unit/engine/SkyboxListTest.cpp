/*
 * Checks how a skybox's face list becomes six file names, and how an identifier read from a list
 * file leads back to its face list.
 */
#include <gtest/gtest.h>

#include "engine/Skybox.h"
#include "support/TGAFixture.h"

using ZENDAR::SplitFaceList;

TEST(SkyboxList, FaceListsSplitIntoSixNames)
{
    struct Case
    {
        const char* list;
        // The split is at each single space, so two spaces in a row give an empty name, and the
        // last name fills the faces left over.
        std::array<std::string, 6> want;
    } cases[] = {
        {"r.png l.png t.png b.png f.png k.png", {"r.png", "l.png", "t.png", "b.png", "f.png", "k.png"}},
        {"one.png", {"one.png", "one.png", "one.png", "one.png", "one.png", "one.png"}},
        {"a.png b.png", {"a.png", "b.png", "b.png", "b.png", "b.png", "b.png"}},
        {"a.png  c.png", {"a.png", "", "c.png", "c.png", "c.png", "c.png"}},
        {"", {"", "", "", "", "", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitFaceList(c.list), c.want) << c.list;
}

TEST(SkyboxList, FirstFaceListOfAnIdentifierStays)
{
    TempDir dir;
    ZENDAR::LoadSkyboxFileList(dir.Write("sky.txt", std::string("SKY_TEST_A a b c d e f\r\nSKY_TEST_B x\n"
                                                                  "SKY_TEST_A later\n")));
    // A list file that cannot be found must leave the earlier entries as they were.
    ZENDAR::LoadSkyboxFileList(dir.Path("missing.txt"));
    EXPECT_EQ(ZENDAR::GetSkyboxFaces("SKY_TEST_A"), "a b c d e f");
    EXPECT_EQ(ZENDAR::GetSkyboxFaces("SKY_TEST_B"), "x");
    EXPECT_EQ(ZENDAR::GetSkyboxFaces("SKY_TEST_NONE"), "");
}
