/*
 * Shows the logo pictures while textures load one per update, then asks for the team splash state.
 * Load installs the list that Update works through, Init hides the system cursor and the menu
 * cursor, and Update and Draw share the two pictures held by LogoSplash.
 */
#include "flow/states/GS_Splash.h"

#include "engine/Camera.h"
#include "engine/GLUTWindow.h"
#include "engine/GameStateMgr.h"
#include "engine/MenuCursor.h"
#include "engine/TextureMgr.h"
#include "flow/menus/LogoSplash.h"
#include "platform/GLApi.h"

#include <iostream>

namespace ZENDAR
{
void GS_Splash_Load()
{
    TextureMgr& textures = TextureMgr::Instance();
    textures.setDemandList("Resources\\Config\\TextureDemandList.txt");
    textures.setInterweaveList("Resources\\Config\\Texture2DFileList1.txt");
}

void GS_Splash_Init()
{
    glutSetCursor(GLUT_CURSOR_NONE);
    if (AnimatedSprite* sprite = GetMenuCursor()->m_sprite)
        sprite->m_isVisible = false;
    Camera::Instance().Reset();
    LogoSplash::Init();
}

void GS_Splash_Update(float dt)
{
    TextureMgr& textures = TextureMgr::Instance();
    // The test precedes the load, so the state change is requested one update after the last
    // texture: with three listed, updates one to three load and the fourth makes the request.
    if (textures.IsInterweaveListEmpty())
    {
        std::cout << "Interweave loading time: " << textures.m_InterweaveTime << std::endl;
        GameStateMgr::Instance().RequestState(GS_TEAMSPLASH);
    }
    else
        textures.LoadNextInterweaveTexture();

    // The white image is scaled to the window's pixel size as a fraction, so it more than covers the window
    // whatever its size.
    UIBase* images = LogoSplash::Images();
    const GLUTWindow& window = GLUTWindow::Instance();
    images[0].m_scale = glm::vec2(static_cast<float>(window.m_WinWidth), static_cast<float>(window.m_WinHeight));
    images[0].Update(dt);
    images[1].Update(dt);
}

void GS_Splash_Draw()
{
    UIBase* images = LogoSplash::Images();
    images[0].Draw();
    images[1].Draw();
}
} // namespace ZENDAR
