// The particle-effect editor (game state 7): its bars after entering, a list that entering, syncing and leaving never
// change, Load that reverts unsaved edits, an empty list, unique names from Create and from renaming, Delete of the
// last effect, names the list file and the choice must keep as they are, and a failed load or save that says so.
#include "PanelFixture.h"

#include "editor/GS_ParticleEditor.h"
#include "editor/LevelEditor.h"
#include "editor/TriggerEditor.h"
#include "engine/GameStateMgr.h"
#include "engine/ParticleMgr.h"

#include <unistd.h>

#include <filesystem>

using namespace ZENDAR;
using GRAPHICS::ParticleEffect;

namespace
{
ParticleEffect Effect(const std::string& name, float red)
{
    ParticleEffect effect;
    effect.name = name;
    effect.lifeTimeMin = effect.lifeTimeMax = 2.0f;
    effect.emissionAmount = 4;
    effect.emissionRate = 0.25f;
    effect.colorStart = glm::vec3(red, 0.5f, 0.25f);
    effect.textureName = "TEX_PANEL_A";
    return effect;
}

bool SameEffects(const std::vector<ParticleEffect>& a, const std::vector<ParticleEffect>& b)
{
    return GRAPHICS::EffectListFile::Write(a) == GRAPHICS::EffectListFile::Write(b);
}

std::vector<std::string> Names(const std::vector<ParticleEffect>& effects)
{
    std::vector<std::string> names;
    for (const ParticleEffect& effect : effects)
        names.push_back(effect.name);
    return names;
}

class ParticleEditorTest : public paneltest::PanelTest
{
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        char buffer[4096];
        m_Previous = getcwd(buffer, sizeof buffer) ? buffer : ".";
        std::filesystem::create_directories(std::filesystem::path(m_Dir.Path()) / "Resources/XML");
        ASSERT_EQ(chdir(m_Dir.Path().c_str()), 0);
        m_SavedState = GameStateMgr::Instance().m_FrameState;
        GameStateMgr::Instance().m_FrameState = GS_PARTICLEEDITOR;
        TriggerEditor::Reset();
        // The frame loop has built the level editor by the first frame, before any state is entered.
        LevelEditor::Reset();
        LevelEditor::Instance();
        Particles().destroyAllParticleSystem();
        m_SavedEffects = Particles().m_effects;
        SetList({Effect("Smoke", 0.1f), Effect("Rain", 0.2f), Effect("Sparks", 0.3f)});
    }
    void TearDown() override
    {
        ParticleEditorState::Free();
        Particles().m_effects = m_SavedEffects;
        TriggerEditor::Reset();
        LevelEditor::Reset();
        GameStateMgr::Instance().m_FrameState = m_SavedState;
        if (chdir(m_Previous.c_str()) != 0)
            ADD_FAILURE() << "back to " << m_Previous;
        PanelTest::TearDown();
    }

    static ParticleMgr& Particles() { return *ParticleMgr::GetInstance(); }
    static std::vector<ParticleEffect>& List() { return Particles().m_effects; }
    static ParticleEffect& Edited() { return ParticleEditorState::EditedSystem->m_effect; }
    static TwBar* Bar() { return ParticleEditorState::EffectListBar; }
    // The list in memory and in the file the editor loads and saves.
    void SetList(const std::vector<ParticleEffect>& effects)
    {
        List() = effects;
        ASSERT_TRUE(GRAPHICS::SaveEffectList(FilePath(), effects));
    }
    std::string FilePath() const { return m_Dir.Path("Resources/XML/particleEffects.txt"); }
    static void Enter()
    {
        ParticleEditorState::Load();
        ParticleEditorState::Init();
    }
    // One frame of the state: the editor's frame (which applies a texture pick), then the state's.
    static void Frame()
    {
        LevelEditor::Instance().Update();
        ParticleEditorState::Update(1.0f / 60.0f);
    }
    static void Choose(int index) { Set(Bar(), "Effect", index); }

    TempDir m_Dir;
    std::string m_Previous;
    int m_SavedState = 0;
    std::vector<ParticleEffect> m_SavedEffects;
};
} // namespace

TEST_F(ParticleEditorTest, EnteringShowsTheBarsAndNeitherEnteringNorSyncingNorLeavingChangesTheList)
{
    const std::vector<ParticleEffect> before = List();
    for (int entry = 0; entry < 2; ++entry)
    {
        Enter();
        // Every entry builds everything afresh: a second one is not refused its bars.
        ASSERT_TRUE(Alive(Bar())) << "entry " << entry;
        const TwBarModel* list = Model().GetBar(Bar());
        EXPECT_EQ(list->name, "ParticleSystem");
        EXPECT_EQ(std::vector<int>({list->x, list->y, list->width, list->height}),
                  std::vector<int>({750, 10, 250, 300}));
        TwBar* effect = BarNamed("Particle Effect2");
        ASSERT_TRUE(Alive(effect));
        const TwBarModel* panel = Model().GetBar(effect);
        EXPECT_EQ(std::vector<int>({panel->x, panel->y, panel->width, panel->height}),
                  std::vector<int>({10, 180, 250, 500}));
        EXPECT_EQ(BarNamed("Particles"), nullptr) << "one object panel is open at a time";
        EXPECT_TRUE(Alive(BarNamed("Trigger Control Panel")));
        EXPECT_EQ(Mgr().m_EditedEffect, &Edited());
        EXPECT_TRUE(LevelEditor::Instance().m_PanelMode);
        EXPECT_EQ(Items(Bar(), "Effect"), std::vector<std::string>({"Smoke", "Rain", "Sparks"}));
        EXPECT_EQ(ParticleEditorState::CurrentEffectIndex, ParticleEditorState::kNone);
        // The built-in effect runs until one is picked, and it is written nowhere.
        for (int frame = 0; frame < 5; ++frame)
            Frame();
        EXPECT_TRUE(SameEffects(List(), before));

        ParticleEditorState::Free();
        EXPECT_EQ(ParticleEditorState::EditedSystem, nullptr);
        EXPECT_EQ(Mgr().m_EditedEffect, nullptr);
        EXPECT_EQ(Bar(), nullptr);
        EXPECT_EQ(BarNamed("ParticleSystem"), nullptr);
        EXPECT_EQ(BarNamed("Particle Effect2"), nullptr);
        EXPECT_FALSE(Model().FindBar("Trigger Control Panel")->visible);
        EXPECT_FALSE(LevelEditor::Instance().m_PanelMode);
        EXPECT_TRUE(Particles().m_systems.empty());
        EXPECT_TRUE(SameEffects(List(), before));
    }
}

TEST_F(ParticleEditorTest, TheEditedEffectIsWrittenBackSavedAndLoadReverts)
{
    Enter();
    Choose(1);
    EXPECT_EQ(ParticleEditorState::CurrentEffectIndex, 1);
    EXPECT_EQ(Edited().name, "Rain");
    // A change in the panel reaches the list entry it was picked from in the next frame, and only that one.
    Edited().colorStart = glm::vec3(0.9f, 0.8f, 0.7f);
    Frame();
    EXPECT_EQ(List()[1].colorStart, glm::vec3(0.9f, 0.8f, 0.7f));
    EXPECT_EQ(List()[0].colorStart, Effect("Smoke", 0.1f).colorStart);
    Press(Bar(), "Save Effects List");
    std::vector<ParticleEffect> saved;
    ASSERT_TRUE(GRAPHICS::LoadEffectList(FilePath(), saved));
    EXPECT_EQ(saved[1].colorStart, glm::vec3(0.9f, 0.8f, 0.7f));

    // An unsaved change is undone by Load, in the list and on screen, and the next frames do not bring it back.
    Edited().colorStart = glm::vec3(0.0f, 1.0f, 0.0f);
    Edited().sizeStart = 7.0f;
    Frame();
    Press(Bar(), "Load Effects List");
    Frame();
    Frame();
    EXPECT_TRUE(SameEffects(List(), saved));
    EXPECT_EQ(Edited().colorStart, glm::vec3(0.9f, 0.8f, 0.7f));
    EXPECT_EQ(ParticleEditorState::CurrentEffectIndex, 1);

    // A texture picked in the "Texure" list is the effect's from the next frame on.
    const std::vector<std::string> textures = Items(BarNamed("Particle Effect2"), "Texure");
    const int b = IndexOf(textures, "TEX_PANEL_B");
    ASSERT_GE(b, 0);
    Set(BarNamed("Particle Effect2"), "Texure", b);
    Frame();
    Frame();
    EXPECT_EQ(List()[1].textureName, "TEX_PANEL_B");
}

TEST_F(ParticleEditorTest, CreateMakesAUniqueNameAndDeleteOfTheLastLeavesAnEmptyListThatIsSafe)
{
    SetList({Effect("New Effect", 0.4f)});
    Enter();
    Choose(0);
    Press(Bar(), "Create new effect");
    Press(Bar(), "Create new effect");
    EXPECT_EQ(Names(List()), std::vector<std::string>({"New Effect", "New Effect 2", "New Effect 3"}));
    EXPECT_EQ(List()[0].colorStart, Effect("New Effect", 0.4f).colorStart) << "the first is not replaced";
    EXPECT_EQ(ParticleEditorState::CurrentEffectIndex, 2);
    EXPECT_EQ(Edited().name, "New Effect 3");
    EXPECT_EQ(Items(Bar(), "Effect"), Names(List()));

    // Each effect deleted by its place; the choice follows the list down to nothing.
    for (int left = 2; left >= 0; --left)
    {
        Press(Bar(), "Delete current effect");
        EXPECT_EQ(List().size(), static_cast<size_t>(left));
        EXPECT_EQ(Items(Bar(), "Effect"), Names(List()));
        Frame();
    }
    EXPECT_EQ(ParticleEditorState::CurrentEffectIndex, ParticleEditorState::kNone);
    // An empty list: frames, a pick, a delete and a save touch nothing out of bounds.
    Choose(0);
    Frame();
    s_Asked.clear();
    Press(Bar(), "Delete current effect");
    ASSERT_EQ(s_Asked.size(), 1u);
    EXPECT_NE(s_Asked[0].find("none was deleted"), std::string::npos) << s_Asked[0];
    Press(Bar(), "Save Effects List");
    EXPECT_EQ(ReadWholeFile(FilePath()), "<List>\n</List>\n");
    Press(Bar(), "Create new effect");
    EXPECT_EQ(Names(List()), std::vector<std::string>({"New Effect"}));
    EXPECT_EQ(ParticleEditorState::CurrentEffectIndex, 0);
}

TEST_F(ParticleEditorTest, NamesStayUniqueAndAnyNameTheFileKeepsShowsAsItIs)
{
    const std::vector<ParticleEffect> effects = {Effect("Smoke", 0.1f), Effect("Rain", 0.2f)};
    const struct
    {
        const char* name;
        const char* why; // "" when the name may be the first effect's
    } cases[] = {
        {"Smoke", ""},
        {"Smoke }{ 'quoted' \"too\"", ""},
        {"Rain", "another effect is called"},
        {"", "needs a name"},
        {"<Effect>", "marks the effect list file"},
        {"</List>", "marks the effect list file"},
        {"two\nlines", "no control characters"},
    };
    for (const auto& c : cases)
    {
        const std::string why = WhyNotEffectName(effects, c.name, 0);
        if (std::string(c.why).empty())
            EXPECT_EQ(why, "") << c.name;
        else
            EXPECT_NE(why.find(c.why), std::string::npos) << c.name << ": " << why;
    }
    EXPECT_EQ(FreeEffectName(effects, "Rain"), "Rain 2");

    // Renaming in the panel: a taken name is refused and the old one put back; a name with braces and quotes is
    // kept, shown as it is, and saved and loaded as it is.
    Enter();
    Choose(0);
    Edited().name = "Rain";
    s_Asked.clear();
    Frame();
    EXPECT_EQ(Edited().name, "Smoke");
    EXPECT_EQ(Names(List()), std::vector<std::string>({"Smoke", "Rain", "Sparks"}));
    ASSERT_EQ(s_Asked.size(), 1u);
    EXPECT_NE(s_Asked[0].find("another effect is called \"Rain\""), std::string::npos) << s_Asked[0];

    const std::string odd = "Smoke }{ 'quoted' \"too\"";
    Edited().name = odd;
    Frame();
    EXPECT_EQ(List()[0].name, odd);
    EXPECT_EQ(Items(Bar(), "Effect"), std::vector<std::string>({odd, "Rain", "Sparks"}));
    Press(Bar(), "Save Effects List");
    Press(Bar(), "Load Effects List");
    EXPECT_EQ(Names(List()), std::vector<std::string>({odd, "Rain", "Sparks"}));
    EXPECT_EQ(Items(Bar(), "Effect"), Names(List()));
}

TEST_F(ParticleEditorTest, AFailedLoadOrSaveSaysSoAndKeepsWhatIsShown)
{
    Enter();
    Choose(2);
    Edited().sizeStart = 3.0f;
    Frame();
    const std::vector<ParticleEffect> shown = List();
    std::filesystem::remove(FilePath());
    s_Asked.clear();
    Press(Bar(), "Load Effects List");
    ASSERT_EQ(s_Asked.size(), 1u);
    EXPECT_NE(s_Asked[0].find("could not be loaded"), std::string::npos) << s_Asked[0];
    EXPECT_TRUE(SameEffects(List(), shown));
    EXPECT_EQ(Edited().sizeStart, 3.0f);

    // The folder is a file: nothing can be written beside the list.
    std::filesystem::remove_all(m_Dir.Path("Resources"));
    m_Dir.Write("Resources", "not a folder");
    Press(Bar(), "Save Effects List");
    ASSERT_EQ(s_Asked.size(), 2u);
    EXPECT_NE(s_Asked[1].find("was not saved"), std::string::npos) << s_Asked[1];
    EXPECT_TRUE(SameEffects(List(), shown));
}
