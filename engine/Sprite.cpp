/*
 * Places one cell of a sprite sheet in the window as a textured, blended quad and, for the
 * animated kind, steps that cell with time. Update changes only numbers and sets m_isDirty; the
 * next visible Draw sees the flag and has Rebuild make and upload the vertices. The window size is
 * read only in Rebuild, so a resized window, or a changed position or scale, shows only once
 * m_isDirty is set.
 */
#include "engine/Sprite.h"

#include "engine/GLStateGuard.h"
#include "engine/GLUTWindow.h"
#include "engine/ScreenTriangles.h"
#include "engine/TextureMgr.h"

#include <cmath>

namespace ZENDAR
{
Sprite::Sprite(float x, float y, int cell, float scaleX, float scaleY, const std::string& texture)
    : m_screenPosition(x, y), m_scale(scaleX, scaleY), m_cell(cell)
{
    m_screen.Find();
    m_texture = TextureMgr::Instance().GetTexture(texture);
}

Sprite::~Sprite()
{
    Release();
}

void Sprite::BuildQuad(float windowWidth, float windowHeight, std::vector<glm::vec2>& positions,
                       std::vector<glm::vec2>& uvs) const
{
    const float cx = windowWidth * m_screenPosition.x;
    const float cy = windowHeight * m_screenPosition.y;
    const float hw = m_cellSize.x * 0.5f * m_scale.x;
    const float hh = m_cellSize.y * 0.5f * m_scale.y;
    const float left = cx - hw, right = cx + hw, top = cy + hh, bottom = cy - hh;
    // Column and row come from the cell number: cell 7 with 5 per row is column 2, row 1, so s
    // runs from 0.4 to 0.6 and t from 0.2 to 0.4.
    const float s0 = static_cast<float>(m_cell % m_cellsPerRow) * m_cellUV.x;
    const float t0 = static_cast<float>(m_cell / m_cellsPerRow) * m_cellUV.y;
    const float s1 = s0 + m_cellUV.x, t1 = t0 + m_cellUV.y;
    positions = {{left, top}, {right, bottom}, {right, top}, {left, top}, {left, bottom}, {right, bottom}};
    // Must keep the vertex order of positions; t0 goes with the top edge.
    uvs = {{s0, t0}, {s1, t1}, {s1, t0}, {s0, t0}, {s0, t1}, {s1, t1}};
}

void Sprite::Rebuild()
{
    const GLUTWindow& window = GLUTWindow::Instance();
    BuildQuad(static_cast<float>(window.m_WinWidth), static_cast<float>(window.m_WinHeight), m_positions, m_uvs);
    UploadScreenTriangles(m_positionBuffer, m_positions, m_uvBuffer, m_uvs);
    m_vertexCount = 6;
    m_isDirty = false;
}

void Sprite::Draw()
{
    if (!m_isVisible)
        return;
    if (m_isDirty)
        Rebuild();
    if (!m_screen.CanDraw())
        return; // no text program to draw with
    GLStateGuard saved;
    m_screen.Use();
    glBindTexture(GL_TEXTURE_2D, m_texture ? m_texture->m_Name : 0);
    glEnable(GL_BLEND); // with whatever blend function is set
    m_screen.Draw(m_positionBuffer, m_uvBuffer, m_vertexCount);
    glUseProgram(0);
}

void Sprite::Release()
{
    ReleaseScreenTriangles(m_positionBuffer, m_uvBuffer);
    // The vertices went with the buffers, so a later Draw has to build them again.
    m_isDirty = true;
}

AnimatedSprite::AnimatedSprite(float x, float y, int startCell, int firstFrame, int lastFrame, float frameTime,
                               float scaleX, float scaleY, float loopDelay, const std::string& texture)
    : Sprite(x, y, startCell, scaleX, scaleY, texture), m_firstFrame(firstFrame), m_lastFrame(lastFrame),
      m_frameTime(frameTime), m_frameTimer(frameTime), m_loopDelay(loopDelay)
{
}

void AnimatedSprite::Update(float dt)
{
    if (!m_isPlaying)
        return;
    m_frameTimer -= dt;
    if (m_frameTimer > 0.0f)
        return;
    // The cells due: as many frame times as it takes to bring the timer above 0 again, counted at once rather
    // than one frame time at a time (with a frame time of 0 that loop would never end).
    long due = 1;
    if (m_frameTime > 0.0f)
    {
        // With a frame time of 0.1 and the timer at -0.25, floor(2.5) + 1 gives 3 cells and leaves
        // 0.05 on the timer.
        const double steps = std::floor(-static_cast<double>(m_frameTimer) / m_frameTime) + 1.0;
        // The cap bounds the loop below and keeps the cast in range after a huge dt or with a tiny
        // frame time.
        due = steps < 1e6 ? static_cast<long>(steps) : 1000000L;
        m_frameTimer += static_cast<float>(due * static_cast<double>(m_frameTime));
        // Rounding can leave the timer on 0; the frame time it still lacks is one more cell.
        while (m_frameTimer <= 0.0f && due < 1000000L)
        {
            m_frameTimer += m_frameTime;
            ++due;
        }
    }
    for (long i = 0; i < due; ++i)
    {
        // A start cell below m_firstFrame steps up through the cells between. Without looping, the
        // last cell simply stays.
        if (m_cell < m_lastFrame)
        {
            ++m_cell;
            m_isDirty = true;
        }
        else if (m_isLooping)
        {
            m_frameTimer += m_loopDelay;
            m_cell = m_firstFrame;
            m_isDirty = true;
        }
    }
}
} // namespace ZENDAR
