// One line of text in window pixels from the bottom left, drawn from a bitmap font: each character is a 12 x 40
// pixel quad showing one of the 93 glyph cells that the font sheet holds in one row. The game has two of them, the
// dialog subtitle boxes of a level, drawn with the 2D text shader (key 3).
#pragma once

#include "engine/ScreenTriangles.h"
#include "platform/GLApi.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace ZENDAR
{
class Texture;

class TextRenderer
{
public:
    static constexpr int kGlyphWidth = 12;
    static constexpr int kGlyphHeight = 40;
    static constexpr int kGlyphCells = 93;

    TextRenderer();
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // The key-3 program and its uniforms and attributes; font index 0; the three font textures. Before SetText.
    void Init();
    // Builds and uploads the quads of the text (up to its first zero byte) with its lower-left corner at (x, y);
    // an empty text draws nothing and leaves the buffers as they are.
    void SetText(const std::string& text, int x, int y);
    // The current text, in the font of m_fontIndex.
    void Draw();
    // What the level's Draw calls: Draw while there is text, nothing otherwise.
    void DrawCallback() { (this->*m_drawFn)(); }
    // Deletes the buffers while the context exists (the close step); a later SetText makes them again.
    void Release();

    // The sheet cell of a character: '!' to 'z' at their code minus 30 (cells 3 to 92), '|' and '}' at 1 and 2,
    // and cell 0, left blank, for the blank, control characters, bytes of 128 and more, and '{' and '~', for
    // which the 93 cells have no room.
    static int GlyphCell(unsigned char c);
    // The six vertices (two triangles) per character of a line starting at (x, y).
    static void BuildQuads(const char* text, int x, int y, std::vector<glm::vec2>& positions,
                           std::vector<glm::vec2>& uvs);
    // The font texture of a font index: 0 "TEX_FONT2", 1 "TEX_FONTMARY", 2 "TEX_FONTZYLA", otherwise none.
    Texture* FontTexture(int fontIndex) const;

    // The dialog subtitle of the first box (y = 40) or the second (y = 0): a non-empty line gets a blank on each
    // side and is placed by DialogLineX in the window width stored beside the boxes.
    static void SetTextArea1(const std::string& text);
    static void SetTextArea2(const std::string& text);
    // Where a subtitle of that many characters starts, its blanks included, so that its visible characters are
    // centred in the width; a line wider than the width starts its visible text at the left edge instead of losing
    // its beginning off screen.
    static int DialogLineX(size_t characters, int windowWidth);

    int m_fontIndex = 0;
    ScreenProgram m_screen;
    int m_vertexCount = 0;
    GLuint m_positionBuffer = 0;
    std::vector<glm::vec2> m_positions;
    GLuint m_uvBuffer = 0;
    std::vector<glm::vec2> m_uvs;
    Texture* m_fonts[3] = {nullptr, nullptr, nullptr}; // "TEX_FONT2", "TEX_FONTZYLA", "TEX_FONTMARY"

private:
    void DrawNothing() {}
    void (TextRenderer::*m_drawFn)() = &TextRenderer::DrawNothing;
};

// The two dialog text boxes of a level, made together on first use, and the window width at level start from which
// the dialog player centres its lines.
struct DialogTextBoxes
{
    static DialogTextBoxes& Instance();

    TextRenderer m_first;  // y = 40
    TextRenderer m_second; // y = 0; destroyed first
    int m_windowWidth = 0;
};
} // namespace ZENDAR
