// Losing the window's focus lets go of what was held: the releases go to the window that took the focus.
#include "support/InputTestSupport.h"

#include "engine/FrameLoop.h"
#include "engine/GameStateMgr.h"

using namespace ZENDAR;
using namespace inputtest;

namespace
{
class FocusLossTest : public InputTest
{
protected:
    void SetUp() override
    {
        InputTest::SetUp();
        // Outside a level the focus step only mutes, so no pause (and no pointer warp) is involved.
        GameStateMgr::Instance().m_FrameState = 2;
        ApplyFocus(GameStateMgr::Instance(), true);
    }
};

TEST_F(FocusLossTest, KeysAndButtonsHeldWhenTheFocusGoesAreLetGoOnce)
{
    KeyDown('w');
    Button(GLUT_LEFT_BUTTON, GLUT_DOWN);
    EndFrame();
    ApplyFocus(GameStateMgr::Instance(), true);
    ASSERT_TRUE(Input().m_Keys['w']);
    ASSERT_TRUE(Input().m_LeftButton);

    ApplyFocus(GameStateMgr::Instance(), false);
    EXPECT_FALSE(Input().m_Keys['w']);
    EXPECT_FALSE(Input().m_LeftButton);
    EXPECT_FALSE(Input().IsKeyReleased('w')); // no release edge either: nothing acts on a key let go this way
    EndFrame();

    // Still in the background: a key that does arrive is kept, so the state is not wiped every frame.
    KeyDown('a');
    ApplyFocus(GameStateMgr::Instance(), false);
    EXPECT_TRUE(Input().m_Keys['a']);
}
} // namespace
