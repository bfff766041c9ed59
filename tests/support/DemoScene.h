// A lit, textured scene in front of the day sky, from the game's own Resources: what the render benchmark and the
// end-to-end picture draw. Call from the repository root (or a copy of its Resources) with a context current.
#pragma once

#include "engine/Camera.h"
#include "engine/LightMgr.h"
#include "engine/ModelMgr.h"
#include "engine/ShaderMgr.h"
#include "engine/Skybox.h"
#include "engine/TextureMgr.h"
#include "engine/Transform.h"
#include "world/GFXComponent.h"

#include <vector>

namespace fixture
{
struct DemoScene
{
    ZENDAR::Skybox sky;
    std::vector<ZENDAR::GFXComponent> objects;
    std::vector<glm::mat4> matrices;

    // Loads the programs, textures, models, skies and the sample lights, and places the camera `radius` from the
    // origin. False when there is no main program to draw with.
    bool Load(int width, int height, float radius)
    {
        using namespace ZENDAR;
        ShaderMgr::Instance().LoadShaders("Resources\\Config\\ShaderFileList.txt");
        ShaderMgr::Instance().InitMainUniforms();
        TextureMgr& textures = TextureMgr::Instance();
        textures.LoadTextureList("Resources\\Config\\StartupTextureFileList.txt");
        textures.setDemandList("Resources\\Config\\TextureDemandList.txt");
        ModelMgr::Instance().LoadModels("Resources\\Config\\ModelFileList_Primitives.txt");
        LoadSkyboxFileList("Resources\\Config\\SkyboxFileList.txt");
        LightMgr::Instance().LoadLightsFromFile("Resources\\XML\\Lights\\SampleLights.xml");

        Camera& camera = Camera::Instance();
        camera.Reset();
        camera.alpha = camera.m_TargetAlpha = 0.0f;
        camera.beta = camera.m_TargetBeta = 0.0f;
        camera.m_Target = glm::vec3(0.0f);
        camera.m_Radius = radius;
        camera.UpdateView();
        camera.SetPerspective(width, height);

        sky.LoadCubeMap(GetSkyboxFaces("LEVEL_DAY"));
        sky.Init();
        glViewport(0, 0, width, height);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glEnable(GL_DEPTH_TEST);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        return ShaderMgr::Instance().MainProgramName() != 0;
    }

    void Add(const char* model, const char* texture, const glm::vec3& position, const glm::vec3& rotation,
             const glm::vec3& scale)
    {
        objects.emplace_back();
        objects.back().SetModelAndTexture(model, texture);
        matrices.emplace_back(1.0f);
        ZENDAR::BuildModelMatrix(matrices.back(), position, rotation, scale);
    }

    // Sky first, then the objects, then the light uniforms, in the order of a level frame.
    void Draw()
    {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        sky.Draw();
        ZENDAR::ShaderMgr::Instance().UseMainProgram();
        for (size_t i = 0; i < objects.size(); ++i)
            objects[i].Draw(matrices[i], 1.0f, false);
        ZENDAR::LightMgr::Instance().Update(ZENDAR::Camera::Instance().m_Target);
    }
};
} // namespace fixture
