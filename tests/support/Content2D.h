// What the 2D screens draw with, loaded from the game's own Resources as start-up and the splash states load it:
// the shaders, the primitive models (the quad) and the 2D texture lists. Run from the repository root.
#pragma once

#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/GLUTWindow.h"
#include "engine/ModelMgr.h"
#include "engine/ShaderMgr.h"
#include "engine/TextureMgr.h"
#include "engine/UIRenderer.h"
#include "platform/GLApi.h"

namespace fixture
{
// False when the shader list did not load. The loaders' log lines are swallowed: no test reads them.
inline bool Load2DContent()
{
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const bool shaders = ZENDAR::ShaderMgr::Instance().LoadShaders("Resources\\Config\\ShaderFileList.txt");
    ZENDAR::ModelMgr::Instance().LoadModels("Resources\\Config\\ModelFileList_Primitives.txt");
    ZENDAR::TextureMgr& textures = ZENDAR::TextureMgr::Instance();
    textures.LoadTextureList("Resources\\Config\\StartupTextureFileList.txt");
    textures.LoadTextureList("Resources\\Config\\Texture2DFileList1.txt");
    textures.LoadTextureList("Resources\\Config\\Texture2DFileList2.txt");
    textures.setDemandList("Resources\\Config\\TextureDemandList.txt");
    testing::internal::GetCapturedStderr();
    testing::internal::GetCapturedStdout();
    return shaders;
}

// The window as a 2D screen of that size sees it: the current and configured sizes, the orthographic projection,
// the 2D renderer's program and the viewport.
inline void Use2DWindow(int width, int height)
{
    ZENDAR::GLUTWindow& window = ZENDAR::GLUTWindow::Instance();
    window.m_WinWidth = window.m_InitialWidth = width;
    window.m_WinHeight = window.m_InitialHeight = height;
    ZENDAR::Camera::Instance().SetOrtho(width, height);
    ZENDAR::UIRenderer::Instance().Init();
    glViewport(0, 0, width, height);
}
} // namespace fixture
