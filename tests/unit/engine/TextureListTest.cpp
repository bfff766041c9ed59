#include <gtest/gtest.h>

#include "engine/TextureMgr.h"

using ZENDAR::TextureEntry;
using ZENDAR::TextureMgr;

TEST(TextureList, LinesSplitIntoIdentifierPathAndExtension)
{
    struct Case
    {
        const char* line;
        TextureEntry want;
    } cases[] = {
        {"TEX_A Resources\\Textures\\a.png", {"TEX_A", "Resources\\Textures\\a.png", "png"}},
        {"TEX_B Textures/with space/b.tga", {"TEX_B", "Textures/with space/b.tga", "tga"}},
        {"TEX_C", {"TEX_C", "TEX_C", ""}},
        {"Textures/alone.tga", {"Textures/alone.tga", "Textures/alone.tga", "tga"}},
        {"", {"", "", ""}},
        {"TEX_UP Textures/up.PNG", {"TEX_UP", "Textures/up.PNG", "PNG"}},
        {"TEX_D  two.png", {"TEX_D", " two.png", "png"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.line);
        const TextureEntry e = TextureMgr::ParseEntry(c.line);
        EXPECT_EQ(e.identifier, c.want.identifier);
        EXPECT_EQ(e.path, c.want.path);
        EXPECT_EQ(e.extension, c.want.extension);
    }
}
