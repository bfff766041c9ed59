/*
 * Owns the 2D elements and draws them one at a time through one of two programs. DrawWithState is
 * the whole path: it saves the GL state, sets the 2D state with Begin and hands the element to
 * DrawElement with the camera's orthographic projection. DrawElement takes the one-colour program
 * when the texture turns out uniform, and the sampling program otherwise. Init has to run before
 * any drawing, because both paths use the programs and uniform locations it stores.
 */
#include "engine/UIRenderer.h"

#include "engine/Camera.h"
#include "engine/GLStateGuard.h"
#include "engine/Model.h"
#include "engine/ShaderMgr.h"
#include "engine/TextureMgr.h"
#include "engine/UIElement.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace ZENDAR
{
namespace
{
// Whether every texel of every level of a texture is one colour, and which: such an image draws the same without
// its filtering, which is most of what a large one costs the software renderer (a fade over the whole window).
struct OneColour
{
    GLuint name = 0;
    std::string path; // with the name, what the texture was when it was looked at: one loaded again is looked again
    bool one = false;
    std::array<unsigned char, 4> rgba{};
};

// Takes the first texel of level 0 as the reference and compares the texels of each level with it,
// stopping at the first difference. The caller's 2D binding is put back at the end.
void ReadOneColour(const Texture& texture, OneColour& found)
{
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glBindTexture(GL_TEXTURE_2D, texture.m_Name);
    // Rows come back without padding, which the buffer size below counts on.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<unsigned char> texels;
    bool one = true, first = true;
    // The number of levels is not asked for: a level that does not exist reports size 0, and that
    // ends the loop.
    for (GLint level = 0; one; ++level)
    {
        GLint width = 0, height = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, &height);
        if (width <= 0 || height <= 0)
            break;
        texels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
        glGetTexImage(GL_TEXTURE_2D, level, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        // Set from level 0 alone, so a smaller level of another colour is found to differ.
        if (first)
            std::memcpy(found.rgba.data(), texels.data(), 4);
        first = false;
        for (size_t i = 0; one && i < texels.size(); i += 4)
            one = std::memcmp(&texels[i], found.rgba.data(), 4) == 0;
    }
    glBindTexture(GL_TEXTURE_2D, GLuint(bound));
    // When not even level 0 has a size, first is still true and the texture does not count as one
    // colour.
    found.one = one && !first;
}

// The texture's one colour, or null when it has more (or is no texture, which draws black).
const std::array<unsigned char, 4>* OneColourOf(const Texture* texture)
{
    if (texture == nullptr || texture->m_Name == 0)
        return nullptr;
    // Reading texels back is slow, so each texture is read once and the answer kept, including the
    // answer that it has several colours.
    static std::unordered_map<const Texture*, OneColour> known;
    OneColour& entry = known[texture];
    // A new entry has name 0, which no texture reaching this point has, so it is read on first
    // use. Later a changed name or path means other contents behind the same address.
    if (entry.name != texture->m_Name || entry.path != texture->m_Path)
    {
        entry = OneColour{texture->m_Name, texture->m_Path};
        ReadOneColour(*texture, entry);
    }
    // Points into the map's entry: adding other textures does not move it, but a new read of this
    // texture overwrites it.
    return entry.one ? &entry.rgba : nullptr;
}
} // namespace

UIRenderer& UIRenderer::Instance()
{
    static UIRenderer renderer;
    return renderer;
}

UIRenderer::~UIRenderer()
{
    Clear();
}

void UIRenderer::Init()
{
    m_program = ShaderMgr::Instance().GetProgram(ShaderMgr::UI);
    const GLuint program = m_program ? m_program->program : 0;
    // Without a program each location is -1, which the glUniform calls ignore.
    auto at = [&](const char* name) { return program ? glGetUniformLocation(program, name) : -1; };
    m_modelWorldMatLoc = at("modelWorldMat");
    m_projMatLoc = at("projMat");
    m_alphaBlendingValLoc = at("alphaBlendingVal");
    m_samplerLoc = at("gSampler");
    m_oneColourProgram = ShaderMgr::Instance().OneColourUIProgram();
    const GLuint one = m_oneColourProgram;
    m_oneColourModelWorldMatLoc = one ? glGetUniformLocation(one, "modelWorldMat") : -1;
    m_oneColourProjMatLoc = one ? glGetUniformLocation(one, "projMat") : -1;
    m_oneColourAlphaLoc = one ? glGetUniformLocation(one, "alphaBlendingVal") : -1;
    m_oneColourLoc = one ? glGetUniformLocation(one, "colour") : -1;
}

UIElement* UIRenderer::AddElement()
{
    m_elements.push_back(new UIElement());
    return m_elements.back();
}

void UIRenderer::RemoveElement(UIElement* element)
{
    // Only addresses are compared, so the element is not touched until the list is known to hold
    // it.
    const auto found = std::find(m_elements.begin(), m_elements.end(), element);
    if (element == nullptr || found == m_elements.end())
        return;
    m_elements.erase(found);
    delete element;
}

// Pointers handed out by AddElement dangle after this.
void UIRenderer::Clear()
{
    for (UIElement* element : m_elements)
        delete element;
    m_elements.clear();
}

bool UIRenderer::Contains(const UIElement* element) const
{
    return std::find(m_elements.begin(), m_elements.end(), element) != m_elements.end();
}

void UIRenderer::Begin()
{
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_ALWAYS);
    glEnable(GL_BLEND);
    // A fragment of alpha 0.5 mixes its colour half and half with what is there, while a stored
    // alpha of 0.25 becomes 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE);
    // The test ends up enabled: GL_ALWAYS lets fragments through and the depth mask keeps them
    // from writing depth.
    glEnable(GL_DEPTH_TEST);
    glUseProgram(m_program ? m_program->program : 0);
}

void UIRenderer::DrawElement(const UIElement& element, const glm::mat4& projection)
{
    const Texture* texture = TextureMgr::Instance().GetTexture(element.m_textureName);
    const std::array<unsigned char, 4>* one = m_oneColourProgram != 0 ? OneColourOf(texture) : nullptr;
    // Without a quad the element falls through to the general path, which returns before drawing.
    if (one != nullptr && element.m_model != nullptr && element.m_model->m_VAO != 0)
    {
        // The general path sets uniforms without choosing a program, so the one that was current
        // has to be current again for the next element.
        GLint current = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &current);
        glUseProgram(m_oneColourProgram);
        glUniformMatrix4fv(m_oneColourProjMatLoc, 1, GL_FALSE, glm::value_ptr(projection));
        glUniformMatrix4fv(m_oneColourModelWorldMatLoc, 1, GL_FALSE, glm::value_ptr(element.m_modelMatrix));
        glUniform1f(m_oneColourAlphaLoc, element.m_alpha);
        const std::array<unsigned char, 4>& c = *one;
        // Bytes become the 0 to 1 range a sampler would give: 255 is 1.0 and 51 is 0.2.
        glUniform4f(m_oneColourLoc, c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, c[3] / 255.0f);
        glBindVertexArray(element.m_model->m_VAO);
        glDrawElements(GL_TRIANGLES, element.m_model->m_IndexCount, GL_UNSIGNED_INT, nullptr);
        glBindVertexArray(0);
        glUseProgram(GLuint(current));
        return;
    }
    // These go to whichever program is current, so Begin must have run before.
    glUniformMatrix4fv(m_projMatLoc, 1, GL_FALSE, glm::value_ptr(projection));
    glUniform1f(m_alphaBlendingValLoc, element.m_alpha);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture ? texture->m_Name : 0);
    glUniformMatrix4fv(m_modelWorldMatLoc, 1, GL_FALSE, glm::value_ptr(element.m_modelMatrix));
    glUniform1i(m_samplerLoc, 0);
    if (element.m_model == nullptr || element.m_model->m_VAO == 0)
        return; // without the quad model there is nothing to draw with
    glBindVertexArray(element.m_model->m_VAO);
    glDrawElements(GL_TRIANGLES, element.m_model->m_IndexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

void UIRenderer::DrawWithState(const UIElement& element)
{
    // Blended at no opacity, an element changes no pixel; a faded-out screen covers the whole window and would
    // cost as much as a lit one.
    if (!(element.m_alpha > 0.0f))
        return;
    // Declared before Begin so that it holds the caller's state, not the 2D one.
    GLStateGuard saved;
    Begin();
    const glm::mat4 projection = Camera::Instance().m_Ortho;
    DrawElement(element, projection);
}
} // namespace ZENDAR
