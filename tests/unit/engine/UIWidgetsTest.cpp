// The 2D widgets without drawing: layout, fades over time, and buttons and sliders under the mouse.
#include <gtest/gtest.h>

#include "engine/GLUTWindow.h"
#include "engine/InputState.h"
#include "engine/TransitionScreen.h"
#include "engine/UIButton.h"
#include "engine/UIElement.h"
#include "engine/UIRenderer.h"
#include "engine/UISlider.h"

#include <cmath>
#include <vector>

using namespace ZENDAR;

namespace
{
// A 1000 x 800 window: pixel (500, 400) from the top left is the centre.
class UIWidgetsTest : public testing::Test
{
protected:
    // The window and the input are singletons that outlive a test. The real window size is kept
    // for TearDown, and the mouse starts in the top left corner with the button up, so a test does
    // not inherit a press.
    void SetUp() override
    {
        GLUTWindow& window = GLUTWindow::Instance();
        m_savedWidth = window.m_WinWidth;
        m_savedHeight = window.m_WinHeight;
        window.m_WinWidth = 1000;
        window.m_WinHeight = 800;
        Mouse(0, 0, false, false);
    }
    void TearDown() override
    {
        GLUTWindow::Instance().m_WinWidth = m_savedWidth;
        GLUTWindow::Instance().m_WinHeight = m_savedHeight;
        Mouse(0, 0, false, false);
        // Drops the elements a test left in the shared renderer; otherwise a later test that
        // counts elements would see them too.
        UIRenderer::Instance().Clear();
    }

    // The pointer in window pixels (y from the top) with the left button now and in the frame before.
    static void Mouse(float x, float y, bool left, bool prevLeft)
    {
        // The previous state is given by hand, so one call describes a complete edge: left without
        // prevLeft is a press, prevLeft without left is a release, and both together are a held
        // button.
        InputState& input = InputState::Instance();
        input.m_MouseX = x;
        input.m_MouseY = y;
        input.m_LeftButton = left;
        input.m_PrevLeftButton = prevLeft;
    }

    int m_savedWidth = 0;
    int m_savedHeight = 0;
};

// Counts the callbacks a widget made. The tests reset it before each case, so one case's calls do
// not add to the next.
struct Calls
{
    int hover = 0;
    int click = 0;
    int change = 0;
};
// At namespace scope so that callbacks without captures can reach it.
Calls g_calls;
} // namespace

// Positions are fractions of the window measured from its centre, and sizes are fractions of its
// width and height. The texture name is stored although no such texture is loaded, so layout can
// be tested without a picture.
TEST_F(UIWidgetsTest, InitLaysTheImageOutInWindowPixels)
{
    UIBase image;
    EXPECT_FALSE(image.m_isVisible);
    image.Init(glm::vec3(0.25f, -0.1f, 0.6f), glm::vec2(0.5f, 0.2f), 1.0f, 0.75f, "TEX_NOT_LOADED");
    ASSERT_NE(image.m_element, nullptr);
    EXPECT_TRUE(UIRenderer::Instance().Contains(image.m_element));
    EXPECT_TRUE(image.m_isVisible);
    EXPECT_TRUE(image.m_element->m_isVisible);
    // 0.25 x 1000 = 250 and -0.1 x 800 = -80, while z is passed through unscaled. The size follows
    // the same way: 0.5 x 1000 = 500 and 0.2 x 800 = 160.
    EXPECT_EQ(image.m_element->m_position, glm::vec3(250, -80, 0.6f));
    EXPECT_EQ(image.m_element->m_size, glm::vec2(500, 160));
    EXPECT_EQ(image.m_element->m_zoom, glm::vec2(1, -1));
    EXPECT_FLOAT_EQ(image.m_element->m_alpha, 0.75f);
    EXPECT_EQ(image.m_element->m_textureName, "TEX_NOT_LOADED");

    // The model matrix, rebuilt by Update, keeps the quad upright and sized: its corner (0.5, 0.5) lands at the
    // image's top-right pixel.
    image.Update(0.0f);
    // The corner is half a size away from the position: 250 + 0.5 x 500 = 500 and -80 + 0.5 x 160
    // = 0.
    const glm::vec4 corner = image.m_element->m_modelMatrix * glm::vec4(0.5f, 0.5f, 0, 1);
    EXPECT_FLOAT_EQ(corner.x, 500.0f);
    EXPECT_FLOAT_EQ(corner.y, 0.0f);

    // A window of another size moves it on the next update; a hidden image is not laid out.
    GLUTWindow::Instance().m_WinWidth = 2000;
    image.Hide();
    // While hidden the image keeps its old 250 although the window has doubled. The update after
    // Show works it out again from the stored fraction: 0.25 x 2000 = 500.
    image.Update(0.0f);
    EXPECT_FLOAT_EQ(image.m_element->m_position.x, 250.0f);
    image.Show();
    image.Update(0.0f);
    EXPECT_FLOAT_EQ(image.m_element->m_position.x, 500.0f);
}

// Free may come before other calls, or twice, so every operation has to cope with a widget that
// has no element.
TEST_F(UIWidgetsTest, WidgetAfterFreeDoesNothing)
{
    UIButton button;
    button.Setup(glm::vec3(0), glm::vec2(0.2f), 1.0f, 1.0f, "TEX_A", nullptr, nullptr);
    UISlider slider;
    slider.Setup(glm::vec3(0), glm::vec2(0.4f, 0.05f), 1.0f, "TEX_BAR", glm::vec2(0.05f), 1.0f, "TEX_KNOB", 0.5f,
                 nullptr, nullptr);
    TransitionScreen fade;
    fade.Init(glm::vec3(0), glm::vec2(1), 1.0f, 1.0f, "TEX_BLACK");
    // One element each for the button and the fade and two for the slider, its bar and its knob.
    // The slider's Free must therefore give back both for the list to end up empty.
    ASSERT_EQ(UIRenderer::Instance().m_elements.size(), 4u);

    button.Free();
    slider.Free();
    fade.Free();
    EXPECT_TRUE(UIRenderer::Instance().m_elements.empty());
    std::vector<UIBase*> widgets{&button, &slider, &fade};
    // Show comes before and after Hide so that Update and Draw run on a widget that counts as
    // visible, where only the missing element can stop them.
    for (UIBase* w : widgets)
    {
        EXPECT_EQ(w->m_element, nullptr);
        w->Show();
        w->Hide();
        w->Show();
        w->Update(0.1f);
        w->Draw(); // no element: no drawing, no GL
        w->SetTexture("TEX_OTHER");
        w->Free();
    }
    // A running fade is set up by hand, so UpdateFade has a new alpha to store and no element to
    // store it in.
    fade.m_fadeType = TransitionScreen::FadeIn;
    fade.m_duration = 1.0f;
    fade.UpdateFade(0.5);
    slider.FitToTextures();

    // Set up again, each makes a fresh element.
    button.Setup(glm::vec3(0), glm::vec2(0.2f), 1.0f, 1.0f, "TEX_A", nullptr, nullptr);
    EXPECT_NE(button.m_element, nullptr);
}

// Removing is tried on an empty renderer and again on one that holds three elements. The stranger
// lives on the stack, so a renderer that deleted whatever it was handed would break here.
TEST_F(UIWidgetsTest, RendererRemovesOnlyWhatItHolds)
{
    UIRenderer& renderer = UIRenderer::Instance();
    renderer.RemoveElement(nullptr);
    UIElement stranger;
    renderer.RemoveElement(&stranger);
    UIElement* a = renderer.AddElement();
    UIElement* b = renderer.AddElement();
    UIElement* c = renderer.AddElement();
    renderer.RemoveElement(&stranger);
    // b is taken from the middle to show that the remaining elements keep their order.
    renderer.RemoveElement(b);
    EXPECT_EQ(renderer.m_elements, (std::vector<UIElement*>{a, c}));
    renderer.Clear();
    EXPECT_TRUE(renderer.m_elements.empty());
}

// Runs each fade in equal time steps, checks the alpha after every step, and checks the final
// state once the steps are done.
TEST_F(UIWidgetsTest, FadesOverTime)
{
    struct Case
    {
        const char* name;
        // A fadeType of 1 fades in, 2 fades out and 0 is idle. Mode 3 runs the whole sequence by
        // itself and stays 3, while a single fade started in mode 0 ends in mode 1 after fading in
        // and 2 after fading out.
        int mode, fadeType;
        float duration, hold, startAlpha;
        float step;
        std::vector<float> alphas; // after each step
        int modeAfter, fadeTypeAfter;
    };
    // Each step moves alpha by step / duration: 0.5 / 2 gives 0.25 in the first two cases. The
    // further entries at the end show that a finished fade stays where it is. In the sequence with
    // a hold, steps 1 and 2 fade in, 3 and 4 use up the hold of 1, and 5 and 6 fade out. With no
    // durations at all, full alpha still lasts for one update before the fade out.
    const Case cases[] = {
        {"fade in", 0, 1, 2.0f, 0.0f, 0.0f, 0.5f, {0.25f, 0.5f, 0.75f, 1.0f, 1.0f}, 1, 0},
        {"fade out", 0, 2, 2.0f, 0.0f, 1.0f, 0.5f, {0.75f, 0.5f, 0.25f, 0.0f, 0.0f}, 2, 0},
        {"long step ends the fade", 0, 1, 1.0f, 0.0f, 0.0f, 5.0f, {1.0f}, 1, 0},
        {"no fade running", 0, 0, 1.0f, 0.0f, 0.4f, 0.5f, {0.4f, 0.4f}, 0, 0},
        // A fade of no duration is over at once, at its end value, never NaN.
        {"fade in, no duration", 0, 1, 0.0f, 0.0f, 0.0f, 0.1f, {1.0f, 1.0f}, 1, 0},
        {"fade out, no duration", 0, 2, 0.0f, 0.0f, 1.0f, 0.1f, {0.0f, 0.0f}, 2, 0},
        // The automatic sequence: in over d, hold, out over d, then idle at 0.
        {"in, hold, out", 3, 1, 1.0f, 1.0f, 0.0f, 0.5f, {0.5f, 1, 1, 1, 0.5f, 0.0f, 0.0f, 0.0f}, 3, 0},
        // A hold of 0 fades straight out again instead of leaving the image on screen.
        {"in, no hold, out", 3, 1, 1.0f, 0.0f, 0.0f, 0.5f, {0.5f, 1, 0.5f, 0.0f, 0.0f}, 3, 0},
        {"in and out, no duration, no hold", 3, 1, 0.0f, 0.0f, 0.0f, 0.1f, {1, 0, 0}, 3, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TransitionScreen screen;
        screen.Init(glm::vec3(0), glm::vec2(1), 1.0f, c.startAlpha, "TEX_BLACK");
        screen.m_mode = c.mode;
        screen.m_fadeType = c.fadeType;
        screen.m_duration = c.duration;
        screen.m_holdDuration = c.hold;
        // The same screen carries its state from step to step, so an error in one step would show
        // in the later ones too.
        for (size_t i = 0; i < c.alphas.size(); ++i)
        {
            screen.UpdateFade(c.step);
            ASSERT_FALSE(std::isnan(screen.m_element->m_alpha)) << "step " << i;
            EXPECT_NEAR(screen.m_element->m_alpha, c.alphas[i], 1e-5f) << "step " << i;
        }
        EXPECT_EQ(screen.m_mode, c.modeAfter);
        EXPECT_EQ(screen.m_fadeType, c.fadeTypeAfter);
        screen.Free();
    }
}

// A fade has to finish on a hidden screen as well, or a sequence waiting for its end would hang;
// only the layout is skipped.
TEST_F(UIWidgetsTest, HiddenTransitionStillFadesButIsNotLaidOut)
{
    TransitionScreen screen;
    screen.Init(glm::vec3(0.1f, 0, 0), glm::vec2(1), 1.0f, 0.0f, "TEX_BLACK");
    screen.Hide();
    screen.m_fadeType = TransitionScreen::FadeIn;
    screen.m_duration = 1.0f;
    GLUTWindow::Instance().m_WinWidth = 2000;
    screen.UpdateFade(0.5);
    EXPECT_FLOAT_EQ(screen.m_element->m_alpha, 0.5f);
    // 0.1 x 1000 = 100 is the position from Init. Laid out again for the wider window it would be
    // 200.
    EXPECT_FLOAT_EQ(screen.m_element->m_position.x, 100.0f);
}

// Feeds the button one mouse state per frame and counts its callbacks. A click needs a release
// over a button that was already hovered in an earlier frame; where the press began does not
// matter.
TEST_F(UIWidgetsTest, ButtonUnderTheMouse)
{
    // A button 200 x 80 pixels at the window centre: pixels x 400..600, y 360..440 from the top.
    struct Step
    {
        float x, y;
        bool left, prevLeft;
    };
    struct Case
    {
        const char* name;
        bool enabled, visible;
        std::vector<Step> steps;
        int hovers, clicks;
        bool hoveredAfter;
    };
    // The hover callback runs on entering, not on each frame inside, so three frames over the
    // button count once and leaving and returning counts twice. In the case of a release in the
    // frame the mouse arrives, the button was not hovered before, so it gives a hover but no
    // click.
    const Case cases[] = {
        {"hover once while over it", true, true, {{500, 400, 0, 0}, {510, 410, 0, 0}, {550, 420, 0, 0}}, 1, 0, true},
        {"leave and come back", true, true, {{500, 400, 0, 0}, {100, 100, 0, 0}, {500, 400, 0, 0}}, 2, 0, true},
        {"border counts as inside", true, true, {{400, 360, 0, 0}, {600, 440, 0, 0}}, 1, 0, true},
        {"click on release", true, true, {{500, 400, 0, 0}, {500, 400, 1, 0}, {500, 400, 0, 1}}, 1, 1, true},
        {"press outside, release inside", true, true, {{100, 100, 1, 0}, {500, 400, 1, 1}, {500, 400, 0, 1}}, 1, 1,
         true},
        {"release in the frame it arrives", true, true, {{100, 100, 1, 1}, {500, 400, 0, 1}}, 1, 0, true},
        {"release outside", true, true, {{500, 400, 1, 0}, {100, 100, 0, 1}}, 1, 0, false},
        {"disabled", false, true, {{500, 400, 0, 0}, {500, 400, 0, 1}}, 0, 0, false},
        {"hidden", true, false, {{500, 400, 0, 0}, {500, 400, 0, 1}}, 0, 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        g_calls = Calls();
        UIButton button;
        button.Setup(glm::vec3(0), glm::vec2(0.2f, 0.1f), 1.0f, 1.0f, "TEX_OFF", [](UIButton*) { ++g_calls.hover; },
                     [](UIButton*) { ++g_calls.click; });
        button.m_textureOn = "TEX_ON";
        button.m_isEnabled = c.enabled;
        // Hidden after Setup, because initialising a widget makes it visible.
        if (!c.visible)
            button.Hide();
        for (const Step& s : c.steps)
        {
            Mouse(s.x, s.y, s.left, s.prevLeft);
            button.Update(0.016f);
        }
        EXPECT_EQ(g_calls.hover, c.hovers);
        EXPECT_EQ(g_calls.click, c.clicks);
        EXPECT_EQ(button.m_isHovered, c.hoveredAfter);
        // The texture must follow the hover state in both directions, so a button that was left
        // has to show its first texture again.
        EXPECT_EQ(button.m_element->m_textureName, c.hoveredAfter ? "TEX_ON" : "TEX_OFF");
        button.Free();
    }

    // A button locked while hovered keeps its hover look.
    UIButton locked;
    // Null callbacks are allowed: the update below hovers the button with nothing to call.
    locked.Setup(glm::vec3(0), glm::vec2(0.2f, 0.1f), 1.0f, 1.0f, "TEX_OFF", nullptr, nullptr);
    locked.m_textureOn = "TEX_ON";
    Mouse(500, 400, false, false);
    locked.Update(0.0f);
    locked.m_isEnabled = false;
    Mouse(100, 100, false, false);
    // The mouse is now outside, but a disabled button does not look at it, so neither the flag nor
    // the texture changes.
    locked.Update(0.0f);
    EXPECT_TRUE(locked.m_isHovered);
    EXPECT_EQ(locked.m_element->m_textureName, "TEX_ON");
}

// The value runs from 0 at the bar's left end to 1 at its right end. Setup and dragging must both
// keep it in that range and place the knob to match.
TEST_F(UIWidgetsTest, SliderValueFromSetupAndDrag)
{
    // A bar 400 pixels wide at the centre (x 300..700 from the left), a knob 50 x 40 pixels.
    const glm::vec2 bar(0.4f, 0.05f), knob(0.05f, 0.05f);
    struct Case
    {
        float initial, expected, knobX;
    };
    // The knob sits at (value - 0.5) x 0.4 from the bar's centre, so 0.25 gives -0.1. Starting
    // values of 1.5 and -3 are clamped to the ends, at 0.2 and -0.2.
    for (const Case& c : {Case{1.5f, 1.0f, 0.2f}, Case{0.0f, 0.0f, -0.2f}, Case{-3.0f, 0.0f, -0.2f},
                          Case{0.25f, 0.25f, -0.1f}})
    {
        UISlider slider;
        slider.Setup(glm::vec3(0), bar, 1.0f, "TEX_BAR", knob, 1.0f, "TEX_KNOB", c.initial, nullptr, nullptr);
        EXPECT_FLOAT_EQ(slider.m_value, c.expected) << c.initial;
        EXPECT_NEAR(slider.m_knob.m_position.x, c.knobX, 1e-6f) << c.initial;
        EXPECT_EQ(slider.m_knobScale, knob);
        slider.Free();
    }

    struct Step
    {
        float x;
        bool left, prevLeft;
    };
    struct Drag
    {
        const char* name;
        std::vector<Step> steps; // all at the bar's height (y 400)
        float value;
        int changes;
        bool grabbedAfter;
    };
    // While dragging, the value is (x - 300) / 400: 600 gives 0.75, 350 gives 0.125, and 800 gives
    // 1.25, which is clamped to 1. The frame of the press only grabs the knob; each held frame
    // after it counts as a change, even at the end of the bar where the value stays 1. The knob
    // starts at pixel 500 and covers 475 to 525.
    const Drag drags[] = {
        {"press on the knob and drag", {{500, 0, 0}, {500, 1, 0}, {600, 1, 1}}, 0.75f, 1, true},
        {"dragging past the end clamps every frame", {{500, 1, 0}, {800, 1, 1}, {900, 1, 1}}, 1.0f, 2, true},
        {"the mouse may leave the knob while held", {{500, 1, 0}, {350, 1, 1}}, 0.125f, 1, true},
        {"release ends the drag", {{500, 1, 0}, {600, 1, 1}, {600, 0, 1}, {400, 0, 0}}, 0.75f, 1, false},
        // A button already held when the mouse reaches the knob does not take it.
        {"held button passing over", {{100, 1, 1}, {500, 1, 1}, {600, 1, 1}, {650, 1, 1}}, 0.5f, 0, false},
        {"no press", {{500, 0, 0}, {600, 0, 0}}, 0.5f, 0, false},
    };
    for (const Drag& d : drags)
    {
        SCOPED_TRACE(d.name);
        g_calls = Calls();
        UISlider slider;
        slider.Setup(glm::vec3(0), bar, 1.0f, "TEX_BAR", knob, 1.0f, "TEX_KNOB", 0.5f,
                     [](UISlider*) { ++g_calls.hover; }, [](UISlider*) { ++g_calls.change; });
        // Set after Setup, which takes a single knob texture; these are the two looks for a free
        // and a grabbed knob.
        slider.m_knobTextureOff = "TEX_KNOB";
        slider.m_knobTextureOn = "TEX_KNOB_ON";
        for (const Step& s : d.steps)
        {
            Mouse(s.x, 400, s.left, s.prevLeft);
            slider.Update(0.016f);
        }
        EXPECT_NEAR(slider.m_value, d.value, 1e-5f);
        EXPECT_EQ(g_calls.change, d.changes);
        EXPECT_EQ(slider.m_isGrabbed, d.grabbedAfter);
        EXPECT_EQ(slider.m_knob.m_element->m_textureName, d.grabbedAfter ? "TEX_KNOB_ON" : "TEX_KNOB");
        // Checks the drag against the rule used for starting values, so the knob and the value
        // cannot drift apart.
        EXPECT_NEAR(slider.m_knob.m_position.x, (slider.m_value - 0.5f) * bar.x, 1e-6f);
        slider.Free();
    }
}

// Without a loaded texture there is no picture size to fit to, so the bar and the knob must keep
// exactly the scales given to Setup instead of collapsing to 0.
TEST_F(UIWidgetsTest, MissingTexturesLeaveSizesAlone)
{
    GLUTWindow::Instance().m_InitialWidth = 1440;
    GLUTWindow::Instance().m_InitialHeight = 900;
    UISlider slider;
    slider.Setup(glm::vec3(0), glm::vec2(0.4f, 0.05f), 1.0f, "TEX_NO_BAR", glm::vec2(0.05f), 1.0f, "TEX_NO_KNOB",
                 0.5f, nullptr, nullptr);
    slider.FitToTextures();
    EXPECT_EQ(slider.m_scale, glm::vec2(0.4f, 0.05f));
    EXPECT_EQ(slider.m_knob.m_scale, glm::vec2(0.05f));
}
