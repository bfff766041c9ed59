/*
 * Draws the interactables in two passes over the same map, the rims first and the objects second.
 * The rims take one of two routes: a rim program fed directly with each model's buffers, or the
 * main program with its silhouette switch on, going through each object's own Draw. Either way the
 * object pass needs the main program current and the switch off when it starts.
 */
#include "world/InteractableDrawing.h"

#include "engine/DebugBar.h"
#include "engine/FramePasses.h"
#include "engine/Model.h"
#include "engine/ShaderMgr.h"
#include "platform/GLApi.h"
#include "world/GFXComponent.h"
#include "world/Interactable.h"

#include <glm/gtc/type_ptr.hpp>

namespace ZENDAR
{
namespace
{
const float kRimSize = 1.05f;

// The rim program's route bypasses Interactable::Draw, so it has to leave out dead objects and
// those without a model itself; the model is dereferenced right after this check.
bool IsDrawn(const Interactable& object)
{
    return object.m_IsAlive && object.m_GFXComponent->m_Model != nullptr;
}

// The debug bar's outlines get a rim of their own through the main program's draw.
bool OutlinesShown()
{
    const DebugBar& debug = DebugBar::Instance();
    return debug.m_ShowBS || debug.m_ShowAABB || debug.m_ShowOBB;
}

void DrawRims(const std::unordered_map<std::string, Interactable*>& interactables)
{
    ShaderMgr& shaders = ShaderMgr::Instance();
    // The order of the two conditions matters: with outlines shown UseRimProgram is not even
    // called, so the current program stays in place for the loop further down.
    if (!OutlinesShown() && shaders.UseRimProgram())
    {
        glUniform3f(shaders.m_RimColLoc, 0.0f, 0.0f, 0.0f);
        glUniform1f(shaders.m_RimSizeLoc, kRimSize);
        for (const auto& entry : interactables)
        {
            const Interactable& object = *entry.second;
            if (!IsDrawn(object))
                continue;
            const Model& model = *object.m_GFXComponent->m_Model;
            glUniform1f(shaders.m_RimAlphaLoc, object.m_Alpha);
            glUniformMatrix4fv(shaders.m_RimModelWorldMatLoc, 1, GL_FALSE, glm::value_ptr(object.m_ModelMatrix));
            glBindVertexArray(model.m_VAO);
            glDrawElements(GL_TRIANGLES, model.m_IndexCount, GL_UNSIGNED_INT, nullptr);
        }
        glBindVertexArray(0);
        shaders.UseMainProgram();
        return;
    }
    glUniform1i(shaders.m_SilhouetteShaderLoc, 1);
    glUniform3f(shaders.m_SilhouetteColLoc, 0.0f, 0.0f, 0.0f);
    glUniform1f(shaders.m_SilhouetteSizeLoc, kRimSize);
    for (const auto& entry : interactables)
        entry.second->Draw(false);
    // The switch is a uniform and keeps its value between draws; left at 1, it would still be on
    // for the object pass.
    glUniform1i(shaders.m_SilhouetteShaderLoc, 0);
}
} // namespace

void DrawInteractables(const std::unordered_map<std::string, Interactable*>& interactables)
{
    glEnable(GL_CULL_FACE);
    // If the enlarged copies wrote depth, they would hide the smaller objects drawn after them.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    DrawRims(interactables);
    EndFramePass(FramePass::Silhouettes);

    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    for (const auto& entry : interactables)
        entry.second->Draw(false);
}
} // namespace ZENDAR
