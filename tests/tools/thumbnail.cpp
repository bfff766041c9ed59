// Renders a level's thumbnail for the level select: the real game, through the frame driver, at the window size the
// menus are laid out for, with the level's "Thumbnail" camera script holding the view (the player's own view after
// the title card when the level has none), without subtitles or HUD; the frame is cut to the thumbnail's shape and
// scaled to it.
//   tovaline_thumbnail CODE [OUT.png] [--size WxH] [--root DIR]
// Without OUT it writes the level's own thumbnail: the file that the texture list names for the level's entry of the
// level select's thumbnail table, under DIR (the source tree by default; the content check gives a folder of its
// own). tools/levels/thumbnails.sh runs it for the levels made.
#include "driver/FrameDriver.h"
#include "engine/TextureMgr.h"
#include "engine/Utilities.h"
#include "flow/hud/HUD.h"
#include "flow/level/LevelStart.h"
#include "flow/menus/LevelSelectScreen.h"
#include "flow/story/ClipPlayer.h"
#include "flow/story/DialogPlayer.h"
#include "flow/story/ScriptFiles.h"
#include "platform/Paths.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

using namespace ZENDAR;

namespace
{
// The file of the level's thumbnail texture under the root, as the level select's texture list names it; empty
// when none.
std::filesystem::path ThumbnailFile(const std::string& code, const std::filesystem::path& root)
{
    const int index = FindLevelIndex(code);
    if (index < 0 || index >= kLevelCount)
        return {};
    const std::string id = LevelThumbnailTextures[index];
    const std::string source = TOVALINE_SOURCE_DIR;
    std::vector<std::string> lines;
    ReadFileLines((source + "/Resources/Config/Texture2DFileList2.txt").c_str(), lines);
    for (const std::string& line : lines)
    {
        const TextureEntry entry = TextureMgr::ParseEntry(line);
        if (entry.identifier == id)
            return root / PLATFORM::NativePath(entry.path);
    }
    return {};
}
} // namespace

int main(int argc, char** argv)
{
    std::string code;
    std::filesystem::path out;
    std::filesystem::path root = TOVALINE_SOURCE_DIR;
    int width = 448, height = 252;
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc)
        {
            if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2 || width < 16 || height < 16)
            {
                std::fprintf(stderr, "--size takes a size such as 448x252\n");
                return 2;
            }
        }
        else if (std::strcmp(argv[i], "--root") == 0 && i + 1 < argc)
            root = std::filesystem::absolute(argv[++i]);
        else if (code.empty())
            code = argv[i];
        else
            out = std::filesystem::absolute(argv[i]);
    }
    if (code.empty())
    {
        std::fprintf(stderr, "usage: %s CODE [OUT.png] [--size WxH] [--root DIR]\n", argv[0]);
        return 2;
    }
    if (out.empty())
        out = ThumbnailFile(code, root);
    if (out.empty())
    {
        std::fprintf(stderr, "%s: no thumbnail texture is listed for this level\n", code.c_str());
        return 2;
    }

    driver::Options options;
    options.windowWidth = 1440;
    options.windowHeight = 900;
    driver::FrameDriver& game = driver::FrameDriver::Instance();
    bool ok = game.Boot(options) && game.StartLevel(code) && game.PressStart();
    if (ok)
    {
        // The title card's fade, and whatever the level's start plays, then the level's own view.
        game.Frame(150);
        game.Quietly([] {
            ClipPlayer::Instance().Stop();
            DialogPlayer::Instance().Stop();
            if (CameraScriptTable().Find("Thumbnail"))
                BuildCameraScript("Thumbnail");
            else
                HUD::Instance()->m_IsCrosshairShown = false;
        });
        game.Frame(60);
        game.Quietly([] { DialogPlayer::Instance().Stop(); });
        game.Frame(2);
        ok = game.SaveShownFrame(out, width, height);
    }
    if (!ok)
        std::fprintf(stderr, "%s: no thumbnail: %s\n", code.c_str(), game.Error().c_str());
    game.Shutdown();
    return ok ? 0 : 1;
}
