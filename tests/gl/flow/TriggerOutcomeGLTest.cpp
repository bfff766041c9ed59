// Trigger outcomes that need a window: the full trigger file loads without a word when every texture it names is
// loaded, an overlay shows its texture where it is put and goes when hidden, a prop takes a new texture, a
// transition darkens the window, and the journal opens and closes.
#include "support/Content2D.h"
#include "support/SilentSounds.h"
#include "support/SourceDir.h"

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GLUTWindow.h"
#include "engine/ModelMgr.h"
#include "engine/ParticleMgr.h"
#include "engine/ShaderMgr.h"
#include "engine/Texture.h"
#include "engine/TextureMgr.h"
#include "engine/TransitionScreen.h"
#include "engine/UIElement.h"
#include "engine/UIRenderer.h"
#include "flow/triggers/TriggerFactory.h"
#include "flow/triggers/TriggerFile.h"
#include "flow/triggers/TriggerOutcomes.h"
#include "platform/GLApi.h"
#include "world/GFXComponent.h"
#include "world/GameObjMgr.h"
#include "world/Interactable.h"
#include "world/ObjectFactory.h"
#include "world/PHYComponent.h"
#include "world/Prop.h"
#include "world/RegisterObjectCreators.h"
#include "world/Trigger.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ZENDAR;

namespace
{
constexpr int kWidth = 640, kHeight = 480;

// Shares one setup between the tests: SetUp loads the content and registers the creators, Add puts
// named objects in the level, and a test then invokes an outcome, steps the level, draws the
// overlays over white and reads pixels back. The managers are singletons that outlive each test,
// so TearDown has to empty them.
class TriggerOutcomeGL : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The resource paths below are relative, so the working folder has to be right before
        // anything loads. A failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(m_Here.Ok());
        // Google Test allows one stdout capture at a time, so each capture has to be ended before
        // the next begins.
        testing::internal::CaptureStdout();
        ShaderMgr::Instance().LoadShaders("Resources\\Config\\ShaderFileList.txt");
        ModelMgr::Instance().LoadModels("Resources\\Config\\ModelFileList_Primitives.txt");
        TextureMgr& textures = TextureMgr::Instance();
        textures.LoadTextureList("Resources\\Config\\StartupTextureFileList.txt");
        textures.LoadTextureList("Resources\\Config\\Texture3DFileList.txt");
        textures.setDemandList("Resources\\Config\\TextureDemandList.txt");
        ParticleMgr::GetInstance()->LoadEffects();
        testing::internal::GetCapturedStdout();
        fixture::Use2DWindow(kWidth, kHeight);
        // SetUp runs again for every test in the process, so both registrations must bear being
        // repeated.
        TriggerFactory::RegisterAll();
        RegisterObjectCreators();
        m_Sounds = std::make_unique<flowtest::SilentSounds>(std::vector<std::string>{"SFX_CHECKPOINT"});
    }
    void TearDown() override
    {
        Application& app = Application::Instance();
        // Open and paused state lives in the Application singleton; a test that ended with the
        // journal open would pass it on to the next.
        if (app.m_IsJournalOpen)
            app.CloseJournal();
        GameObjMgr::Instance().DeleteAll();
        ParticleMgr::GetInstance()->destroyAllParticleSystem();
        UIRenderer::Instance().Clear();
        m_Sounds.reset();
    }

    // The cast is unchecked: T must be the class that the creator registered under className
    // really makes, or a base of it. The name is set before the object is handed to the manager.
    template <typename T>
    T* Add(const std::string& className, const std::string& name)
    {
        GameObjInst* object = ObjectFactory::Instance().Create(className);
        object->m_GoInstID = name;
        GameObjMgr::Instance().AddObject(className, object);
        return static_cast<T*>(object);
    }

    // Counts x and y from the bottom left, as GL does. Channels stay 0 to 255, which a float holds
    // exactly, so comparing with == is sound.
    static glm::vec4 PixelAt(int x, int y)
    {
        unsigned char rgba[4] = {0, 0, 0, 0};
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        return glm::vec4(rgba[0], rgba[1], rgba[2], rgba[3]);
    }

    // The overlays drawn over a white window.
    static void DrawOverWhite()
    {
        glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // Only overlays are drawn, so a pixel that no overlay covers stays white.
        for (auto& entry : GameObjMgr::Instance().m_Overlays)
            entry.second->Draw();
        glFinish();
    }

    fixture::InSourceDir m_Here;
    std::unique_ptr<flowtest::SilentSounds> m_Sounds;
};

TEST_F(TriggerOutcomeGL, TheFullFileLoadsWithoutAWordWhenEveryNameIsKnown)
{
    // The four objects are in the level before the file is read.
    Add<Trigger>("Trigger", "Pad");
    Add<Trigger>("Trigger", "Exit");
    Add<Prop>("Prop", "Gate");
    Add<Interactable>("Interactable", "Crate");
    const std::string path = std::string(TOVALINE_FIXTURES_DIR) + "/triggers/EveryLine.txt";
    testing::internal::CaptureStdout();
    EXPECT_TRUE(LoadTriggerFile(path));
    const std::string out = testing::internal::GetCapturedStdout();
    // Only text holding the file's path followed by a colon counts as a complaint; other output is
    // let through.
    EXPECT_EQ(out.find(path + ":"), std::string::npos) << out;
}

TEST_F(TriggerOutcomeGL, OverlaysAndPropTexturesUseLoadedTextures)
{
    Prop* gate = Add<Prop>("Prop", "Gate");
    SetTextureOutcome texture;
    texture.m_PropName = "Gate";
    texture.m_TextureID = "TEX_CHECKER";
    texture.Invoke();
    EXPECT_EQ(gate->m_GFXComponent->m_TextureID, "TEX_CHECKER");
    // Compares with the manager's own entry, so the prop must share the loaded texture, not just
    // carry its name.
    EXPECT_EQ(gate->m_GFXComponent->m_Texture, TextureMgr::Instance().GetTexture("TEX_CHECKER"));

    // A black image centred on pixel (100, 100) from the top left, at its own size.
    GameObjMgr& level = GameObjMgr::Instance();
    ShowOutcome show;
    show.m_OverlayName = "Hint";
    show.m_TextureID = "TEX_BLACK";
    show.m_Seconds = 0.5f;
    show.m_X = 100;
    show.m_Y = 100;
    testing::internal::CaptureStdout();
    show.Invoke();
    // One step as long as m_Seconds, so a single update covers the whole time and the image is
    // expected fully black.
    float step = 0.5f;
    level.Update(&step);
    testing::internal::GetCapturedStdout();
    DrawOverWhite();
    // Row 100 from the top is GL row 480 - 1 - 100 = 379.
    EXPECT_EQ(PixelAt(100, kHeight - 1 - 100), glm::vec4(0, 0, 0, 255));
    // Pixel (630, 10) is near the bottom right corner; white there shows that the image does not
    // fill the window.
    EXPECT_EQ(PixelAt(kWidth - 10, 10), glm::vec4(255, 255, 255, 255));

    HideOutcome hide;
    hide.m_OverlayName = "Hint";
    testing::internal::CaptureStdout();
    hide.Invoke();
    // The overlay is looked for only after another update, with the same half-second step.
    level.Update(&step);
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(level.m_Overlays.empty());
}

TEST_F(TriggerOutcomeGL, ATransitionDarkensTheWholeWindowAndClearsIt)
{
    GameObjMgr& level = GameObjMgr::Instance();
    SetTransitionOutcome fade;
    fade.m_TransitionName = "Curtain";
    fade.m_FadeType = "FadeIn";
    fade.m_Seconds = 1.0f;
    testing::internal::CaptureStdout();
    fade.Invoke();
    float step = 1.0f;
    level.Update(&step);
    testing::internal::GetCapturedStdout();
    DrawOverWhite();
    // Two opposite corners and the centre: (2, 2), (320, 240) and (637, 477).
    for (const glm::ivec2& p : {glm::ivec2(2, 2), glm::ivec2(kWidth / 2, kHeight / 2), glm::ivec2(kWidth - 3, kHeight - 3)})
        EXPECT_EQ(PixelAt(p.x, p.y), glm::vec4(0, 0, 0, 255)) << p.x << "," << p.y;

    // The same outcome is invoked again, so the name Curtain and the one second carry over.
    fade.m_FadeType = "FadeOut";
    testing::internal::CaptureStdout();
    fade.Invoke();
    level.Update(&step);
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(level.m_Overlays.empty());
    // With no overlays left this only clears the window, so white is expected at the centre.
    DrawOverWhite();
    EXPECT_EQ(PixelAt(kWidth / 2, kHeight / 2), glm::vec4(255, 255, 255, 255));
}

TEST_F(TriggerOutcomeGL, ToggleJournalOpensAndCloses)
{
    Application& app = Application::Instance();
    // One outcome does both: the first call opens the journal and pauses the game, the second
    // undoes both.
    JournalOutcome journal;
    journal.Invoke();
    EXPECT_TRUE(app.m_IsJournalOpen);
    EXPECT_TRUE(app.m_IsPaused);
    journal.Invoke();
    EXPECT_FALSE(app.m_IsJournalOpen);
    EXPECT_FALSE(app.m_IsPaused);
}

} // namespace
