// The named images that trigger outcomes show over the level: each fades in where it is put, stays, and fades out
// when hidden, then goes. Screen transitions are black images of the window's size in the same list.
#include "world/GameObjMgr.h"

#include "engine/GLUTWindow.h"
#include "engine/Texture.h"
#include "engine/TextureMgr.h"
#include "engine/TransitionScreen.h"
#include "engine/UIElement.h"
#include "engine/UIRenderer.h"

#include <algorithm>
#include <iostream>

namespace ZENDAR
{

void GameObjMgr::RemoveOverlay(TransitionScreen* overlay)
{
    overlay->m_isVisible = false;
    if (overlay->m_element != nullptr)
    {
        overlay->m_element->m_isVisible = false;
        UIRenderer::Instance().RemoveElement(overlay->m_element);
        overlay->m_element = nullptr;
    }
    delete overlay;
}

void GameObjMgr::ShowOverlay(const std::string& name, const std::string& textureId, float duration, unsigned x,
                             unsigned y)
{
    // An unknown image would show as a black window-sized square; say so and show nothing.
    const Texture* texture = TextureMgr::Instance().GetTexture(textureId);
    if (texture == nullptr || texture->m_Width <= 0 || texture->m_Height <= 0)
    {
        std::cout << "GameObjMgr::ShowOverlay: no texture \"" << textureId << "\" for the overlay \"" << name
                  << "\"; nothing shown." << std::endl;
        return;
    }
    // Showing a name again replaces its overlay; the old one goes, element and all.
    const auto shown = m_Overlays.find(name);
    if (shown != m_Overlays.end())
    {
        RemoveOverlay(shown->second);
        m_Overlays.erase(shown);
    }

    const GLUTWindow& window = GLUTWindow::Instance();
    const float width = static_cast<float>(std::max(window.m_WinWidth, 1));
    const float height = static_cast<float>(std::max(window.m_WinHeight, 1));
    TransitionScreen* overlay = new TransitionScreen;
    overlay->InitStill("TEX_BLACK", duration);
    overlay->SetTexture(textureId);
    overlay->m_scale = glm::vec2(texture->m_Width / width, texture->m_Height / height);
    overlay->m_position = glm::vec3(x / width - 0.5f, 0.5f - y / height, 0.0f);
    overlay->StartFade(TransitionScreen::FadeIn);
    m_Overlays[name] = overlay;
}

void GameObjMgr::HideOverlay(const std::string& name)
{
    const auto shown = m_Overlays.find(name);
    if (shown == m_Overlays.end())
        return;
    shown->second->StartFade(TransitionScreen::FadeOut);
}

void GameObjMgr::FadeOverlay(const std::string& name, bool toBlack, float duration)
{
    TransitionScreen*& screen = m_Overlays[name];
    if (screen == nullptr)
    {
        screen = new TransitionScreen;
        screen->Init(glm::vec3(0.0f), glm::vec2(1.0f), 1.0f, toBlack ? 0.0f : 1.0f, "TEX_BLACK");
        screen->m_holdTimer = screen->m_holdDuration = 0.0f;
    }
    // The mode records the last fade that ended; cleared, so that only this fade's end can remove the screen.
    screen->m_mode = 0;
    screen->m_duration = duration;
    screen->StartFade(toBlack ? TransitionScreen::FadeIn : TransitionScreen::FadeOut);
}

void GameObjMgr::UpdateOverlays(float dt)
{
    for (auto& entry : m_Overlays)
        entry.second->UpdateFade(dt);
    for (auto it = m_Overlays.begin(); it != m_Overlays.end();)
    {
        if (it->second->m_mode == TransitionScreen::FadeOut)
        {
            RemoveOverlay(it->second);
            it = m_Overlays.erase(it);
        }
        else
            ++it;
    }
}

void GameObjMgr::DrawOverlays()
{
    for (auto& entry : m_Overlays)
        entry.second->Draw();
}

void GameObjMgr::DeleteOverlays()
{
    for (auto& entry : m_Overlays)
        RemoveOverlay(entry.second);
    m_Overlays.clear();
}

} // namespace ZENDAR
