/*
 * Shows a loading word over a black picture and asks for the level state in its first update, with
 * no timer or input to wait for. Both pictures are function-local statics shared by the functions
 * below, so Init has to fill them before they are updated or drawn.
 */
#include "flow/states/GS_Loading.h"

#include "engine/GameStateMgr.h"
#include "engine/MenuCursor.h"
#include "engine/ScreenLayout.h"
#include "engine/Skybox.h"
#include "engine/TransitionScreen.h"
#include "platform/GLApi.h"

#include <iostream>

namespace ZENDAR
{
namespace
{
TransitionScreen& BlackScreen()
{
    static TransitionScreen screen;
    return screen;
}

TransitionScreen& WordScreen()
{
    static TransitionScreen screen;
    return screen;
}

void InitStill(TransitionScreen& screen, const char* texture)
{
    screen.InitStill("TEX_BLACK");
    screen.SetTexture(texture);
    // Comes last, because the size is taken from the texture set just above.
    SizeFromTexture(screen);
}
} // namespace

void GS_Loading_Load()
{
    LoadSkyboxFileList("Resources\\Config\\SkyboxFileList.txt");
    std::cout << "Skyboxes loaded successfully.\n";
}

void GS_Loading_Init()
{
    glutSetCursor(GLUT_CURSOR_NONE);
    if (MenuCursor* cursor = GetMenuCursor(); cursor->m_sprite)
        cursor->m_sprite->m_isVisible = false;
    InitStill(BlackScreen(), "TEX_FSBLACK");
    InitStill(WordScreen(), "TEX_LOADING_WORD");
}

void GS_Loading_Update(float dt)
{
    BlackScreen().UpdateFade(dt);
    WordScreen().UpdateFade(dt);
    GameStateMgr::Instance().RequestState(GS_LEVEL);
}

void GS_Loading_Draw()
{
    BlackScreen().Draw();
    WordScreen().Draw();
}

void GS_Loading_Free()
{
    WordScreen().Free();
    BlackScreen().Free();
}
} // namespace ZENDAR
