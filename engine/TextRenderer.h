// Text in window pixels from the bottom left, drawn from a bitmap font: each character is a 12 x 40 pixel quad
// showing one of the 93 glyph cells that the font sheet holds in one row; a box holds one line or several rows. The
// game has two of them, the dialog subtitle boxes of a level, drawn with the 2D text shader (key 3).
#pragma once

#include "engine/ScreenTriangles.h"
#include "platform/GLApi.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace ZENDAR
{
class Texture;

// One row of a text box: its characters and the lower-left corner of its first one.
struct TextRow
{
    std::string text;
    int x = 0;
    int y = 0;
};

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
    // The same for several rows at once; no rows (or only empty ones) draws nothing and leaves the buffers.
    void SetRows(const std::vector<TextRow>& rows);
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
    // The same for every row, one after the other.
    static void BuildQuads(const std::vector<TextRow>& rows, std::vector<glm::vec2>& positions,
                           std::vector<glm::vec2>& uvs);
    // The font texture of a font index: 0 "TEX_FONT2", 1 "TEX_FONTMARY", 2 "TEX_FONTZYLA", otherwise none.
    Texture* FontTexture(int fontIndex) const;

    // The dialog subtitle of the first box or the second, laid out with the other box's line by LayOutDialog in the
    // window width stored beside the boxes. A line ends at its first zero byte.
    static void SetTextArea1(const std::string& text);
    static void SetTextArea2(const std::string& text);
    // The window width stored beside the boxes; a new one lays out the lines shown again.
    static void SetDialogWindowWidth(int windowWidth);
    // Where a subtitle of that many characters starts, its blanks included, so that its visible characters are
    // centred in the width; a line wider than the width starts its visible text at the left edge instead of losing
    // its beginning off screen.
    static int DialogLineX(size_t characters, int windowWidth);
    // How many characters of a subtitle row fit in the width beside the blank drawn on each side (at least one).
    static size_t DialogRowCharacters(int windowWidth);
    // A subtitle cut at its blanks into rows of at most `width` characters; a word longer than a row is cut where
    // the row ends, the blanks at a cut are dropped, and a line that fits is one row as it stands. The empty line
    // has no rows.
    static std::vector<std::string> WrapDialogLine(const std::string& line, size_t width);
    // The rows of both areas in a window of that width: each line wrapped to the width, each row with a blank on
    // each side and centred by DialogLineX. Area 2 ends on the bottom row (y = 0) and area 1 sits on top of it
    // (from y = 40 while area 2 has one row or none), so the two never overlap.
    static void LayOutDialog(const std::string& area1, const std::string& area2, int windowWidth,
                             std::vector<TextRow>& rows1, std::vector<TextRow>& rows2);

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

    TextRenderer m_first;  // area 1, above area 2
    TextRenderer m_second; // area 2, on the bottom row; destroyed first
    int m_windowWidth = 0;
    // The lines the areas show: a line of one area moves the other's rows, so both are laid out again together.
    std::string m_firstLine;
    std::string m_secondLine;
};
} // namespace ZENDAR
