// Saving in editor mode, played through the frame driver: a level whose layout or lights file did not load, or loaded
// with entries skipped, starts without what it could not read, and Ctrl+S never writes that over the file; Save As
// to another file still works, and the next Ctrl+S writes the file chosen.
#include "scenario/ScenarioTest.h"

#include "engine/Application.h"
#include "engine/InputState.h"
#include "flow/states/LevelLoad.h"
#include "platform/GLApi.h"
#include "platform/MessageBox.h"
#include "platform/ModalDialog.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>

using namespace ZENDAR;
using scenario::Game;

namespace
{
namespace fs = std::filesystem;

struct Box
{
    std::string text, caption;
};
std::vector<Box>& Boxes()
{
    static std::vector<Box> boxes;
    return boxes;
}
// Says Yes to every question (and OK to every notice), and keeps what was asked.
int AnswerYes(const char* text, const char* caption, unsigned int type)
{
    Boxes().push_back(Box{text, caption});
    return (type & 0xF) == MB_OK || (type & 0xF) == MB_OKCANCEL ? IDOK : IDYES;
}

// The text with its first `from` given as `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

bool g_CtrlHeld = false;
int HeldModifiers() { return g_CtrlHeld ? GLUT_ACTIVE_CTRL : 0; }

class EditorSave : public testing::Test
{
protected:
    void SetUp() override
    {
        m_Layout = m_Game.WorkDir() / "Resources/XML/Levels/TestLevel.xml";
        m_Lights = m_Game.WorkDir() / "Resources/XML/Lights/TestLevelLights.xml";
        m_Manifest = m_Game.WorkDir() / "Resources/XML/LevelDataManifest.xml";
        for (const fs::path* file : {&m_Layout, &m_Lights, &m_Manifest})
            m_Kept.push_back(ReadWholeFile(*file));
        Boxes().clear();
        PLATFORM::SetMessageBoxHandler(AnswerYes);
        m_Modifiers = InputState::Instance().m_Hooks.getModifiers;
        InputState::Instance().m_Hooks.getModifiers = HeldModifiers;
    }
    void TearDown() override
    {
        if (Application::m_EditorMode)
            PressModeKey();
        InputState::Instance().m_Hooks.getModifiers = m_Modifiers;
        PLATFORM::SetFileDialogResponder(nullptr);
        PLATFORM::InstallWindowMessageBoxes();
        PutFilesBack();
    }
    // The level's files as they were, and its own layout the one it loads.
    void PutFilesBack()
    {
        const fs::path* files[] = {&m_Layout, &m_Lights, &m_Manifest};
        for (size_t i = 0; i < m_Kept.size(); ++i)
            std::ofstream(*files[i], std::ios::binary | std::ios::trunc) << m_Kept[i];
        std::error_code ignored;
        fs::remove(m_Game.WorkDir() / kElsewhere, ignored);
        UseLayoutFile("TEST LEVEL", "");
    }

    // Into the level with the file damaged as given, past its title card and into editor mode.
    void EnterEditorWith(const fs::path& file, const std::string& damaged)
    {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged;
        ASSERT_TRUE(m_Game.StartLevel("TEST LEVEL")) << m_Game.Error();
        ASSERT_TRUE(m_Game.PressStart());
        PressModeKey();
        ASSERT_TRUE(Application::m_EditorMode) << m_Game.LogSince(m_Mark);
    }
    void PressModeKey()
    {
        m_Game.Quietly([] { SpecialCallback(GLUT_KEY_F5, 0, 0); });
        m_Game.Frame(2);
    }
    void CtrlS()
    {
        g_CtrlHeld = true;
        m_Game.KeyDown(19); // Ctrl+S, as GLUT gives it
        m_Game.Frame();
        m_Game.KeyUp(19);
        m_Game.Frame();
        g_CtrlHeld = false;
        m_Game.Frame();
    }
    void SaveAs(const std::string& path)
    {
        PLATFORM::SetFileDialogResponder([path](const PLATFORM::FileDialogOptions&, std::string& chosen) {
            chosen = path;
            return true;
        });
        m_Game.Tap('p');
        m_Game.Frame();
    }
    // What the last message box said.
    static Box Told() { return Boxes().empty() ? Box{} : Boxes().back(); }

    static constexpr const char* kElsewhere = "Resources/XML/Levels/TestLevelRescued.xml";
    driver::FrameDriver& m_Game = Game();
    fs::path m_Layout, m_Lights, m_Manifest;
    std::vector<std::string> m_Kept;
    int (*m_Modifiers)() = nullptr;
    size_t m_Mark = 0;
};
} // namespace

TEST_F(EditorSave, ALevelWhoseFileDidNotLoadIsNeverSavedOverIt)
{
    const std::string layout = m_Kept[0];
    const struct
    {
        const char* name;
        bool layoutDamaged; // else the lights
        std::string damaged;
        const char* named;  // how the refusal names the file
        bool savedAfterSaveAs;
    } cases[] = {
        {"a layout cut short", true, layout.substr(0, layout.size() / 2), "Levels\\TestLevel.xml", true},
        {"an empty layout", true, "", "Levels\\TestLevel.xml", true},
        {"a layout that is not XML", true, "\x01\x02 no markup at all", "Levels\\TestLevel.xml", true},
        // Save As writes the layout alone: the lights that did not load still stop the level's save.
        {"lights that are not XML", false, "<<<", "Lights\\TestLevelLights.xml", false},
        // A file that loaded without some of its entries: a save would write it without them.
        {"a layout with an object of no known class", true, Replaced(layout, "ClassName=\"Prop\"",
                                                                      "ClassName=\"Porp\""),
         "Levels\\TestLevel.xml with 1 object skipped", true},
        {"lights with a light of no known kind", false, Replaced(m_Kept[1], "LightType=\"0\"", "LightType=\"7\""),
         "Lights\\TestLevelLights.xml with 1 light skipped", false},
        // The level holds one player and one sun: a second loads over the first, which a save would lose.
        {"a layout with a second Player", true, Replaced(layout, "ClassName=\"Prop\"", "ClassName=\"Player\""),
         "Levels\\TestLevel.xml with 1 object skipped", true},
        {"lights with a second directional light", false, Replaced(m_Kept[1], "LightType=\"0\"", "LightType=\"2\""),
         "Lights\\TestLevelLights.xml with 1 light skipped", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_Mark = m_Game.LogSize();
        const fs::path& file = c.layoutDamaged ? m_Layout : m_Lights;
        EnterEditorWith(file, c.damaged);
        if (HasFatalFailure())
            return;

        Boxes().clear();
        CtrlS();
        ASSERT_EQ(Boxes().size(), 2u) << m_Game.LogSince(m_Mark);
        EXPECT_EQ(Boxes()[0].caption, "Confirm Save");
        EXPECT_EQ(Told().caption, "Save failed.");
        EXPECT_NE(Told().text.find(c.named), std::string::npos) << Told().text;
        EXPECT_EQ(Told().text.find("Data saved."), std::string::npos) << Told().text;
        EXPECT_EQ(ReadWholeFile(file), c.damaged) << "byte for byte as it was";
        EXPECT_EQ(ReadWholeFile(m_Layout), c.layoutDamaged ? c.damaged : m_Kept[0]);
        EXPECT_EQ(ReadWholeFile(m_Lights), c.layoutDamaged ? m_Kept[1] : c.damaged);
        EXPECT_EQ(ReadWholeFile(m_Manifest), m_Kept[2]);

        // Save As to another file works; the level's save then writes that file, never the damaged one.
        SaveAs(kElsewhere);
        EXPECT_TRUE(fs::exists(m_Game.WorkDir() / kElsewhere)) << m_Game.LogSince(m_Mark);
        Boxes().clear();
        CtrlS();
        ASSERT_FALSE(Boxes().empty());
        EXPECT_EQ(Told().text == "Data saved.", c.savedAfterSaveAs) << Told().text;
        EXPECT_EQ(ReadWholeFile(file), c.damaged);
        EXPECT_EQ(ReadWholeFile(m_Manifest).find("TestLevelRescued"), std::string::npos)
            << "the manifest keeps naming the level's own layout";

        PressModeKey();
        PutFilesBack();
    }
}
