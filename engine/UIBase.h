// A textured 2D image placed and sized in fractions of the window, about the window centre with y up: the base of
// every widget of the game's screens. Its UIElement lives in the UIRenderer's list; the widget only points at it.
#pragma once

#include <glm/glm.hpp>

#include <string>

namespace ZENDAR
{
class UIElement;

class UIBase
{
public:
    UIBase() = default;
    virtual ~UIBase();

    // A new element in the renderer's list; position and scale stored; zoom pair (zoom, -zoom); the alpha and the
    // texture set; laid out; widget and element visible. An element made by an earlier Init stays in the list.
    virtual void Init(const glm::vec3& position, const glm::vec2& scale, float zoom, float alpha,
                      const std::string& texture);
    // Hides the widget and has the renderer delete its element; only Init may follow.
    virtual void Free();
    // While visible: the element laid out and its model matrix rebuilt. The time is not used.
    virtual void Update(float dt);
    // Draws the element when the element itself is visible.
    virtual void Draw();
    virtual void Show();
    virtual void Hide();

    // The element's texture name; the texture manager is asked for it at once, which loads a demand-list texture.
    void SetTexture(const std::string& name);

    // The element's pixel position and size from the window's current size (no matrix).
    void Layout();
    // The widget's element lies under the mouse (pixels, bounds included, zoom not taken into account).
    bool IsMouseOver() const;

    bool m_isVisible = false;
    UIElement* m_element = nullptr;
    glm::vec3 m_position{0.0f}; // window fractions about the centre; (0.5, 0.5) is the top-right corner
    glm::vec2 m_scale{0.0f};    // window fractions; (1, 1) fills the window
};

// The mouse test on any element: the input state's pointer against the element's pixel rectangle.
bool IsMouseOverElement(const UIElement& element);
} // namespace ZENDAR
