// The HUD's rules without drawing: which ring lights and which word shows for what the player holds and what lies
// under the crosshair, the glow and its refusal while a button is held, the error sound, and the fades.
#include "support/SilentSounds.h"

#include "engine/Application.h"
#include "engine/GLUTWindow.h"
#include "engine/InputState.h"
#include "engine/UIElement.h"
#include "engine/UIRenderer.h"
#include "flow/hud/Crosshair.h"
#include "flow/hud/HUD.h"
#include "world/AbilityFlag.h"
#include "world/GameObjMgr.h"
#include "world/Interactable.h"
#include "world/PHYComponent.h"
#include "world/Player.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ZENDAR;

namespace
{
constexpr float kFrame = 1.0f / 60.0f;

// Each test drives a real HUD against the shared player, input, level and renderer singletons.
// SetUp saves the level and the held abilities and TearDown puts them back, so a test may
// overwrite both freely.
class HUDTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_Sounds = std::make_unique<flowtest::SilentSounds>(std::vector<std::string>{"SFX_ERROR"});
        m_SavedLevel = GameObjMgr::Instance().m_CurrentLevel;
        Player& player = Player::Instance();
        m_SavedHeld = player.m_ActiveAbilities;
        player.m_ActiveAbilities = 0;
        // With the player at the origin, the x given to Target is the whole distance between the
        // two.
        player.m_PHYComponent->m_Position = glm::vec3(0.0f);
        Buttons(false, false);
        // Deleting here makes the next HUD::Instance() build a fresh HUD, so a test sets its level
        // before that call.
        HUD::DeleteInstance();
    }
    void TearDown() override
    {
        // The HUD goes first, while the sounds and the renderer its images are listed in still
        // exist.
        HUD::DeleteInstance();
        Buttons(false, false);
        Player::Instance().m_ActiveAbilities = m_SavedHeld;
        GameObjMgr::Instance().m_CurrentLevel = m_SavedLevel;
        Application::Instance().m_IsJournalOpen = Application::Instance().m_IsPaused = false;
        m_Sounds.reset();
        UIRenderer::Instance().Clear();
    }

    static void Buttons(bool left, bool right)
    {
        InputState& input = InputState::Instance();
        // Current and previous state are set alike, so the HUD sees a button that is steadily held
        // or steadily up, not a press or release edge.
        input.m_LeftButton = input.m_PrevLeftButton = left;
        input.m_RightButton = input.m_PrevRightButton = right;
    }

    // An interactable `distance` units along x from the player, holding `abilities`, the highest selected.
    Interactable* Target(float distance, uint32_t abilities)
    {
        // The fixture owns the object and each call replaces the last one, so a pointer from an
        // earlier call must not be used again.
        m_Target = std::make_unique<Interactable>();
        m_Target->m_PHYComponent->m_Position = glm::vec3(distance, 0.0f, 0.0f);
        for (uint32_t bit : {Dilate, Radiance, Ethereal, AntiGravity, Motion})
            if (abilities & bit)
                m_Target->AddAbility(bit);
        return m_Target.get();
    }

    // One HUD frame with the sound clock moved along, as the level runs it.
    void Frame(Interactable* target)
    {
        // The target is handed straight to UpdatePrompts, which leaves out the search under the
        // screen centre that Update depends on.
        HUD::Instance()->UpdatePrompts(kFrame, target);
        m_Sounds->Advance(kFrame);
        // Plays is a running total for the whole test, so callers compare it with an earlier count
        // or know that they started from zero.
        m_Plays = m_Sounds->Plays("SFX_ERROR");
    }

    static float Alpha(const UIBase& image) { return image.m_element->m_alpha; }
    static const std::string& Texture(const UIBase& image) { return image.m_element->m_textureName; }
    // An image has a flag of its own and one on its element, and it counts as shown only when both
    // are set.
    static bool Shown(const UIBase& image) { return image.m_isVisible && image.m_element->m_isVisible; }

    std::unique_ptr<flowtest::SilentSounds> m_Sounds;
    std::unique_ptr<Interactable> m_Target;
    int m_Plays = 0;
    int m_SavedLevel = 0;
    uint32_t m_SavedHeld = 0;
};

TEST_F(HUDTest, PromptsGlowAndRefusalFollowWhatTheMouseWouldDo)
{
    enum Button
    {
        None,
        Left,
        Right
    };
    const struct
    {
        const char* name;
        int level;
        uint32_t held;
        bool hasTarget;
        uint32_t target;
        float distance;
        Button button;
        // In every row the left ring is white exactly when give or extract is offered, and the
        // right ring exactly when cycle is. A new row should keep to that.
        bool leftWhite, rightWhite;
        bool give, extract, cycle;
        bool refused; // the held button's ring shows its refusal and the too-far sign is raised
        // Sound differs from refused only in the rows for levels 0 and 4, where the ring and sign
        // still react but no error sound is due.
        bool sound;
    } cases[] = {
        {"nothing under the crosshair, left held", 5, 0, false, 0, 0, Left, false, false, false, false, false, true,
         true},
        {"nothing under the crosshair in a first level: no sound without the sign", 4, 0, false, 0, 0, Left, false,
         false, false, false, false, true, false},
        {"extract in reach", 5, 0, true, Dilate, 2, Left, true, false, false, true, false, false, false},
        {"extract from an object holding nothing", 5, 0, true, 0, 2, Left, false, false, false, false, false, true,
         true},
        {"give to an object without it", 7, Ethereal, true, Dilate, 2, Left, true, false, true, false, false, false,
         false},
        {"give what the object has: no give, but it can cycle", 7, Dilate, true, Dilate | Motion, 2, Right, false,
         true, false, false, true, false, false},
        {"cycle an object with one ability: refused", 5, 0, true, Ethereal, 2, Right, true, false, false, true, false,
         true, true},
        {"out of reach at 5 units", 5, 0, true, Dilate | Motion, 5.0f, Right, false, false, false, false, false,
         true, true},
        {"just within reach", 5, 0, true, Dilate | Motion, 4.99f, Right, true, true, false, true, true, false, false},
        {"out of reach holding one, first level", 0, Motion, true, Dilate, 6, Left, false, false, false, false,
         false, true, false},
        {"no button held: nothing refused", 5, 0, false, 0, 0, None, false, false, false, false, false, false,
         false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new HUD for each row starts with its labels and sign at alpha 0. Otherwise a label lit
        // by the row before would still be fading and fail the zero checks.
        HUD::DeleteInstance();
        GameObjMgr::Instance().m_CurrentLevel = c.level;
        Player::Instance().m_ActiveAbilities = c.held;
        Buttons(c.button == Left, c.button == Right);
        const int playsBefore = m_Sounds->Plays("SFX_ERROR");
        // A row lasts a single frame of about 17 ms, so without this jump the previous row's error
        // sound would still be running and would hold back the one expected here.
        m_Sounds->Advance(1.0); // any earlier error sound has ended

        Frame(c.hasTarget ? Target(c.distance, c.target) : nullptr);

        HUD& hud = *HUD::Instance();
        EXPECT_EQ(Shown(hud.m_leftWhite), c.leftWhite);
        EXPECT_EQ(Shown(hud.m_rightWhite), c.rightWhite);
        EXPECT_EQ(hud.m_canUseLeft, c.leftWhite);
        EXPECT_EQ(hud.m_canUseRight, c.rightWhite);
        EXPECT_FLOAT_EQ(Alpha(hud.m_give), c.give ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(Alpha(hud.m_extract), c.extract ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(Alpha(hud.m_cycle), c.cycle ? 1.0f : 0.0f);
        // Only the held button's glow is checked, and the row with no button checks neither.
        if (c.button == Left)
        {
            EXPECT_EQ(Texture(hud.m_leftGlow), c.refused ? "TEX_LEFTOUTER_GLOWR" : "TEX_LEFTOUTER_GLOW");
        }
        else if (c.button == Right)
        {
            EXPECT_EQ(Texture(hud.m_rightGlow), c.refused ? "TEX_RIGHTOUTER_GLOWR" : "TEX_RIGHTOUTER_GLOW");
        }
        // Raised to 1 and lowered by two frames' worth in the same update.
        EXPECT_FLOAT_EQ(Alpha(hud.m_tooFar), c.refused ? 1.0f - 2.0f * kFrame : 0.0f);
        EXPECT_EQ(m_Plays - playsBefore, c.sound ? 1 : 0);
    }
}

TEST_F(HUDTest, TheErrorSoundPlaysOncePerSoundLengthAndOnlyWhileTheHUDIsShown)
{
    GameObjMgr::Instance().m_CurrentLevel = 6;
    Buttons(true, false);
    for (int frame = 0; frame < 5; ++frame) // 83 ms: the 100 ms sound still plays
        Frame(nullptr);
    EXPECT_EQ(m_Plays, 1);
    // The first sound starts at 0 and ends at 100 ms, which is six frames. It can restart in the
    // seventh or eighth frame, and a third play could not come before 200 ms, so the total is 2.
    for (int frame = 0; frame < 3; ++frame) // past its end it starts again
        Frame(nullptr);
    EXPECT_EQ(m_Plays, 2);

    HUD::Instance()->m_IsCrosshairShown = false; // a HideCrosshair outcome
    // The earlier sound has ended by now, so only the hidden crosshair can explain the silence.
    // The glow below still turns to its refusal picture.
    m_Sounds->Advance(1.0);
    for (int frame = 0; frame < 10; ++frame)
        Frame(nullptr);
    EXPECT_EQ(m_Plays, 2);
    EXPECT_EQ(Texture(HUD::Instance()->m_leftGlow), "TEX_LEFTOUTER_GLOWR");
}

TEST_F(HUDTest, GlowsLabelsAndTheSignFadeAtTheirRates)
{
    GameObjMgr::Instance().m_CurrentLevel = 5;
    HUD& hud = *HUD::Instance();
    // A new level's rings glow at full and fade over a second; the labels and the sign start hidden.
    EXPECT_FLOAT_EQ(Alpha(hud.m_leftGlow), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(hud.m_rightGlow), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(hud.m_give), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(hud.m_tooFar), 0.0f);
    EXPECT_TRUE(hud.m_IsCrosshairShown);

    Interactable* target = Target(2, Dilate | Motion);
    // This frame raises extract and cycle to 1 while both glows lose their first sixtieth.
    Frame(target);
    Buttons(true, false); // refused elsewhere: the sign goes up
    Frame(nullptr);
    Buttons(false, false);
    for (int frame = 0; frame < 15; ++frame) // a quarter second without a target or a button
        Frame(nullptr);
    const float quarter = 15 * kFrame;
    // Extract and the sign fade by 2 a second, cycle and the glows by 1. Extract has faded for 16
    // frames, giving 1 - 2 * 16/60, or about 0.467.
    EXPECT_NEAR(Alpha(hud.m_extract), 1.0f - 2.0f * (quarter + kFrame), 1e-4f);
    EXPECT_NEAR(Alpha(hud.m_cycle), 1.0f - (quarter + kFrame), 1e-4f);
    // The refusal put the left glow back to 1 without fading it in that frame, so it has lost 15
    // frames and stands at 0.75. The right glow was never renewed and has lost all 17, leaving
    // about 0.717.
    EXPECT_NEAR(Alpha(hud.m_leftGlow), 1.0f - quarter, 1e-4f);
    EXPECT_NEAR(Alpha(hud.m_rightGlow), 1.0f - (quarter + 2 * kFrame), 1e-4f);
    EXPECT_NEAR(Alpha(hud.m_tooFar), 1.0f - 2.0f * (quarter + kFrame), 1e-4f);

    // Another full second takes even the slowest fades past zero: cycle, at about 0.733, would
    // reach -0.267 without the clamp.
    for (int frame = 0; frame < 60; ++frame)
        Frame(nullptr);
    for (const UIBase* image : {&hud.m_extract, &hud.m_cycle, &hud.m_leftGlow, &hud.m_rightGlow, &hud.m_tooFar})
        EXPECT_FLOAT_EQ(Alpha(*image), 0.0f) << Texture(*image) << ": clamped at 0";
}

TEST_F(HUDTest, UpdateStandsStillWhileTheJournalIsOpen)
{
    HUD& hud = *HUD::Instance();
    Application::Instance().m_IsJournalOpen = true;
    double dt = 0.5;
    hud.Update(&dt);
    EXPECT_FLOAT_EQ(Alpha(hud.m_leftGlow), 1.0f);
    Application::Instance().m_IsJournalOpen = false;
    // The glow fades by 1 a second, so this half second alone leaves 0.5. Had the call with the
    // journal open counted too, it would be 0.
    hud.Update(&dt); // nothing lies under the screen centre of an empty level
    EXPECT_FLOAT_EQ(Alpha(hud.m_leftGlow), 0.5f);
}

TEST_F(HUDTest, EachLevelGetsANewHUDWhoseImagesLeaveWithIt)
{
    UIRenderer& renderer = UIRenderer::Instance();
    HUD* first = HUD::Instance();
    EXPECT_EQ(HUD::Instance(), first);
    first->m_IsCrosshairShown = false;
    // The element's address is taken now because first cannot be followed once the HUD is deleted.
    const UIElement* ring = first->m_leftGray.m_element;
    EXPECT_TRUE(renderer.Contains(ring));
    HUD::DeleteInstance();
    // Exists and Contains are asked before Instance is called again, since that call builds a new
    // HUD with new images.
    EXPECT_FALSE(HUD::Exists());
    EXPECT_FALSE(renderer.Contains(ring));
    EXPECT_TRUE(HUD::Instance()->m_IsCrosshairShown) << "a hidden HUD comes back with the next level";
}
} // namespace
