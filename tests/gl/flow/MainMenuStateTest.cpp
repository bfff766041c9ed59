// The main-menu state in a real context with the game's own Resources: its resources load once, entering and
// leaving it leaves no 2D element or particle system behind, and every texture its screens name sizes its image
// (or, missing, leaves the set-up size and is reported).
#include "support/Content2D.h"
#include "support/MenuTestSupport.h"
#include "support/MenuTextures.h"
#include "support/SourceDir.h"

#include "engine/Camera.h"
#include "engine/ParticleMgr.h"
#include "engine/TextureMgr.h"
#include "flow/states/GS_MainMenu.h"

using namespace ZENDAR;

namespace
{
// Gives each test the game's own content, a known 2D view and a started UI renderer. The renderer
// is emptied again before the base fixture is torn down.
class MainMenuStateTest : public menutest::MenuTest
{
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        ASSERT_TRUE(m_dir.Ok());
        ASSERT_TRUE(fixture::Load2DContent());
        // The image sizes expected further down are fractions of this 1440 x 900 view, so the
        // numbers there have to change with it.
        Camera::Instance().SetOrtho(1440, 900);
        UIRenderer::Instance().Init();
    }
    void TearDown() override
    {
        UIRenderer::Instance().Clear();
        MenuTest::TearDown();
    }

    // Held as a member so that relative resource paths keep working through the whole test, its
    // loads included.
    fixture::InSourceDir m_dir;
};
} // namespace

TEST_F(MainMenuStateTest, ResourcesLoadOnlyOnTheFirstEntry)
{
    // An earlier test may have loaded the resources already; clearing the flag makes the first
    // call below load them for certain.
    MenuResourcesLoaded = false;
    testing::internal::CaptureStdout();
    GS_MainMenu_Load();
    GS_MainMenu_Load();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(MenuResourcesLoaded);
    size_t lines = 0;
    // Counts how often the message appears, each search starting one character after the last hit.
    // Two calls to load have to give exactly one message.
    for (size_t at = log.find("Textures for 3D objects loaded successfully."); at != std::string::npos;
         at = log.find("Textures for 3D objects loaded successfully.", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u);
    ParticleMgr* particles = ParticleMgr::GetInstance();
    EXPECT_NE(particles->FindEffect("Smoke"), nullptr);
    EXPECT_NE(particles->FindEffect("Stars"), nullptr);
}

TEST_F(MainMenuStateTest, EnteringAndLeavingTheMenuLeavesNothingBehind)
{
    testing::internal::CaptureStdout();
    GS_MainMenu_Load();
    ParticleMgr* particles = ParticleMgr::GetInstance();
    // Systems left by earlier tests go first, so the two counted below are those the menu makes
    // itself.
    particles->destroyAllParticleSystem();
    // The baseline is taken after loading and before the first entry, so it holds the elements
    // that are not the menu's to remove.
    const size_t elements = UIRenderer::Instance().m_elements.size();
    // Three rounds show leftovers that pile up as well as an entry that only works the first time.
    for (int entry = 0; entry < 3; ++entry)
    {
        GS_MainMenu_Init();
        // An assertion that ends the test, because the next line reads the first system.
        ASSERT_EQ(particles->m_systems.size(), 2u) << entry;
        EXPECT_EQ(particles->m_systems[0]->m_position, glm::vec3(-1.0f, -0.4f, -0.5f));
        for (ParticleSystem* system : particles->m_systems)
            EXPECT_TRUE(system->m_isActive);
        for (int frame = 0; frame < 10; ++frame)
        {
            GS_MainMenu_Update(1.0f / 60.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            GS_MainMenu_Draw();
            InputState::Instance().EndFrame();
        }
        GS_MainMenu_Free();
        // The count has to return to the baseline, not to zero, since elements from elsewhere may
        // remain.
        EXPECT_EQ(UIRenderer::Instance().m_elements.size(), elements) << entry;
        EXPECT_TRUE(particles->m_systems.empty()) << entry;
    }
    testing::internal::GetCapturedStdout();
}

TEST_F(MainMenuStateTest, EveryTextureTheScreensNameSizesItsImage)
{
    testing::internal::CaptureStdout();
    const std::set<std::string> names = menutest::MenuTextureNames();
    testing::internal::GetCapturedStdout();
    // If the collection of names came back almost empty, the loop below would pass without
    // checking much.
    ASSERT_GT(names.size(), 50u);
    // An odd size on purpose, so an image that was left alone can be told from one that was sized.
    const glm::vec2 setUp(0.123f, 0.456f);
    for (const std::string& name : names)
    {
        UIBase image;
        testing::internal::CaptureStdout();
        image.Init(glm::vec3(0.0f), setUp, 1.0f, 1.0f, name);
        const bool sized = SizeFromTexture(image, glm::vec2(0.5f));
        const std::string log = testing::internal::GetCapturedStdout();
        // The lookup decides which outcome is right: a record with a width has to size the image,
        // while a null one or one without a width has to leave it alone.
        const Texture* texture = TextureMgr::Instance().GetTexture(name);
        if (texture && texture->m_Width > 0)
        {
            EXPECT_TRUE(sized) << name;
            // The size is the texture's share of the view times the factor given: 720 pixels of
            // width give 720 / 1440 * 0.5 = 0.25.
            EXPECT_FLOAT_EQ(image.m_scale.x, texture->m_Width / 1440.0f * 0.5f) << name;
            EXPECT_FLOAT_EQ(image.m_scale.y, texture->m_Height / 900.0f * 0.5f) << name;
        }
        else
        {
            EXPECT_FALSE(sized) << name;
            EXPECT_EQ(image.m_scale, setUp) << name << " keeps its set-up size";
            // The report has to name the texture, so that a missing file can be found from the
            // log.
            EXPECT_NE(log.find("UI: no texture \"" + name + "\""), std::string::npos) << name << " is reported";
        }
        image.Free();
    }
}
