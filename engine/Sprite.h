// One cell of a sprite sheet drawn as a screen-aligned quad placed by window fractions (from the bottom left), and
// its animated kind, which steps through a range of cells at a fixed frame time. Both use the 2D text shader.
#pragma once

#include "engine/ScreenTriangles.h"
#include "platform/GLApi.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace ZENDAR
{
class Texture;

class Sprite
{
public:
    // Cells of 128 x 128 pixels on a 640 x 640 sheet of 5 x 5; the key-3 program and the texture looked up.
    Sprite(float x, float y, int cell, float scaleX, float scaleY, const std::string& texture);
    virtual ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    // Nothing while hidden; otherwise the quad is rebuilt when dirty and drawn.
    void Draw();
    // Builds the quad from the current window size and clears m_isDirty.
    void Rebuild();
    // The quad's six vertices (two triangles) for a window size, without touching GL.
    void BuildQuad(float windowWidth, float windowHeight, std::vector<glm::vec2>& positions,
                   std::vector<glm::vec2>& uvs) const;
    // Deletes the buffers while the context exists.
    void Release();

    bool m_isDirty = true;
    bool m_isVisible = true;
    glm::vec2 m_screenPosition{0.0f}; // the quad's centre in window fractions, y up
    glm::vec2 m_scale{1.0f};
    int m_cell = 0;                   // counted row by row from 0
    glm::vec2 m_cellSize{128.0f, 128.0f};
    glm::vec2 m_sheetSize{640.0f, 640.0f};
    int m_cellsPerRow = 5;
    int m_cellsPerColumn = 5;
    glm::vec2 m_cellUV{0.2f, 0.2f};
    ScreenProgram m_screen;
    int m_vertexCount = 0;
    GLuint m_positionBuffer = 0;
    std::vector<glm::vec2> m_positions;
    GLuint m_uvBuffer = 0;
    std::vector<glm::vec2> m_uvs;
    Texture* m_texture = nullptr;
};

class AnimatedSprite : public Sprite
{
public:
    // At (x, y) showing startCell, playing and looping over firstFrame..lastFrame, frameTime seconds a cell, with
    // loopDelay seconds more on the last cell before the range starts again.
    AnimatedSprite(float x, float y, int startCell, int firstFrame, int lastFrame, float frameTime, float scaleX,
                   float scaleY, float loopDelay, const std::string& texture);

    // Advances the animation by dt seconds: as many cells as are due, the remainder kept in the timer. A frame
    // time that is not above 0 advances one cell per update.
    void Update(float dt);

    int m_firstFrame = 0;
    int m_lastFrame = 0;
    float m_frameTime = 0.0f;
    float m_frameTimer = 0.0f;
    bool m_isPlaying = true;
    float m_loopDelay = 0.0f;
    bool m_isLooping = true;
};
} // namespace ZENDAR
