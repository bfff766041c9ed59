// Loads what the game draws a 3D scene with (programs, start-up textures, primitive models) from the repository's
// Resources, once per test binary, with the repository root as the working directory.
#pragma once

#include "engine/ModelMgr.h"
#include "engine/ShaderMgr.h"
#include "engine/TextureMgr.h"
#include "support/SourceDir.h"

#include <gtest/gtest.h>

namespace fixture
{
inline bool LoadGameRenderResources()
{
    ZENDAR::ShaderMgr& shaders = ZENDAR::ShaderMgr::Instance();
    if (shaders.MainProgramName() != 0 && ZENDAR::ModelMgr::Instance().GetModel("MODEL_BALL") &&
        ZENDAR::TextureMgr::Instance().GetTexture("TEX_WHITE"))
        return true;
    InSourceDir here;
    if (!here.Ok())
        return false;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const bool ok = shaders.LoadShaders("Resources\\Config\\ShaderFileList.txt");
    shaders.InitMainUniforms();
    ZENDAR::TextureMgr::Instance().LoadTextureList("Resources\\Config\\StartupTextureFileList.txt");
    if (!ZENDAR::ModelMgr::Instance().GetModel("MODEL_CUBE"))
        ZENDAR::ModelMgr::Instance().LoadModels("Resources\\Config\\ModelFileList_Primitives.txt");
    testing::internal::GetCapturedStderr();
    testing::internal::GetCapturedStdout();
    return ok && shaders.MainProgramName() != 0 && ZENDAR::ModelMgr::Instance().GetModel("MODEL_BALL");
}
} // namespace fixture
