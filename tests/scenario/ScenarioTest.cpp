#include "scenario/ScenarioTest.h"

#include "platform/GLApi.h"
#include "engine/GLUTWindow.h"

namespace scenario
{
Pixel ShownPixel(int x, int y)
{
    // Mesa's software renderer copies the back buffer to the window on a swap and keeps it, so the frame just shown
    // can be read back from there (its front buffer is not readable under Xvfb).
    glFinish();
    glReadBuffer(GL_BACK);
    unsigned char rgba[4] = {0, 0, 0, 0};
    const int height = ZENDAR::GLUTWindow::Instance().m_WinHeight;
    glReadPixels(x, height - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return Pixel{rgba[0], rgba[1], rgba[2]};
}
} // namespace scenario

namespace
{
// The game goes while the test program still holds everything its close step frees.
class ShutDownTheGame : public testing::Environment
{
public:
    void TearDown() override { driver::FrameDriver::Instance().Shutdown(); }
};
testing::Environment* const g_ShutDown = testing::AddGlobalTestEnvironment(new ShutDownTheGame);
} // namespace
