// What the 2D screens draw with, loaded from the game's own Resources as start-up and the splash states load it:
// the shaders, the primitive models (the quad) and the 2D texture lists. Run from the repository root.
#pragma once

#include "engine/ModelMgr.h"
#include "engine/ShaderMgr.h"
#include "engine/TextureMgr.h"

namespace fixture
{
// False when the shader list did not load.
inline bool Load2DContent()
{
    const bool shaders = ZENDAR::ShaderMgr::Instance().LoadShaders("Resources\\Config\\ShaderFileList.txt");
    ZENDAR::ModelMgr::Instance().LoadModels("Resources\\Config\\ModelFileList_Primitives.txt");
    ZENDAR::TextureMgr& textures = ZENDAR::TextureMgr::Instance();
    textures.LoadTextureList("Resources\\Config\\StartupTextureFileList.txt");
    textures.LoadTextureList("Resources\\Config\\Texture2DFileList1.txt");
    textures.LoadTextureList("Resources\\Config\\Texture2DFileList2.txt");
    textures.setDemandList("Resources\\Config\\TextureDemandList.txt");
    return shaders;
}
} // namespace fixture
