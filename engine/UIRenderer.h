// The global list that owns every 2D element, the UI program's uniform locations, and the drawing of one element
// at a time. The widgets create the elements and decide when each is drawn; the renderer never walks its list to
// draw.
#pragma once

#include "platform/GLApi.h"

#include <glm/glm.hpp>

#include <vector>

namespace ZENDAR
{
class UIElement;
struct ShaderProgram;

class UIRenderer
{
public:
    static UIRenderer& Instance();

    UIRenderer() = default;
    ~UIRenderer();
    UIRenderer(const UIRenderer&) = delete;
    UIRenderer& operator=(const UIRenderer&) = delete;

    // The program of shader key 2 and its four uniforms; run once the shader list has loaded.
    void Init();

    // Appends a new element to the list, which owns it from then on.
    UIElement* AddElement();
    // Deletes the element when the list holds it (the others keep their order); nothing otherwise.
    void RemoveElement(UIElement* element);
    // Deletes every element.
    void Clear();
    bool Contains(const UIElement* element) const;

    // The 2D state: no culling, no depth writes, every fragment passes the depth test, and colour blended by
    // source alpha while alpha adds up; the UI program current.
    void Begin();
    // Projection, fade value, texture (looked up by name on every call), model matrix; then the quad's triangles.
    // An image whose texture is one colour everywhere is drawn in that colour by a program of its own, which gives
    // the same pixels without filtering the texture; the current program is the same afterwards. Visibility is the
    // caller's business.
    void DrawElement(const UIElement& element, const glm::mat4& projection);

    // One element as every widget draws it: the state it changes is restored afterwards, so text and 3D drawn
    // after it keep their own depth test.
    void DrawWithState(const UIElement& element);

    std::vector<UIElement*> m_elements;
    ShaderProgram* m_program = nullptr;
    GLint m_modelWorldMatLoc = -1;
    GLint m_projMatLoc = -1;
    GLint m_alphaBlendingValLoc = -1;
    GLint m_samplerLoc = -1;
    // The program an image of one colour is drawn with (ShaderMgr::OneColourUIProgram), 0 without, and its uniforms.
    GLuint m_oneColourProgram = 0;
    GLint m_oneColourModelWorldMatLoc = -1;
    GLint m_oneColourProjMatLoc = -1;
    GLint m_oneColourAlphaLoc = -1;
    GLint m_oneColourLoc = -1;
};
} // namespace ZENDAR
