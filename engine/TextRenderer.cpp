/*
 * Turns strings into textured quads, one per character, and lays out the two dialog subtitle
 * areas. A text setter reaches SetRows, which builds the vertices, uploads them and points
 * m_drawFn at Draw; DrawCallback then draws whatever was uploaded last. For the dialog,
 * SetTextArea1, SetTextArea2 and SetDialogWindowWidth change the shared DialogTextBoxes and go
 * through LayOutBoxes, which wraps and stacks both lines afresh. Instance does not call Init, so
 * each box needs its own Init before it can show text.
 */
#include "engine/TextRenderer.h"

#include "engine/GLStateGuard.h"
#include "engine/ScreenTriangles.h"
#include "engine/TextureMgr.h"

#include <algorithm>
#include <cstring>

namespace ZENDAR
{
TextRenderer::TextRenderer() = default;

TextRenderer::~TextRenderer()
{
    Release();
}

void TextRenderer::Init()
{
    m_screen.Find();
    m_fontIndex = 0;
    TextureMgr& textures = TextureMgr::Instance();
    m_fonts[0] = textures.GetTexture("TEX_FONT2");
    m_fonts[1] = textures.GetTexture("TEX_FONTZYLA");
    m_fonts[2] = textures.GetTexture("TEX_FONTMARY");
}

int TextRenderer::GlyphCell(unsigned char c)
{
    // The digits follow their neighbours, so that "." and "/" keep cells of their own instead of showing as "0"
    // and "1". Of the 94 printable characters only 92 fit beside the blank; "{" and "~" show blank.
    if (c >= 33 && c <= 122)
        return c - 30;
    if (c == '|')
        return 1;
    if (c == '}')
        return 2;
    return 0;
}

namespace
{
// Adds to the vectors without clearing them, which lets several rows share one pair of buffers.
// Text "AB" at x = 10 gives quads from 10 to 22 and from 22 to 34; "A" (code 65) takes cell 35, so
// its u runs from 35/93 to 36/93.
void AppendQuads(const char* text, int x, int y, std::vector<glm::vec2>& positions, std::vector<glm::vec2>& uvs)
{
    const size_t n = std::strlen(text);
    positions.reserve(positions.size() + 6 * n);
    uvs.reserve(uvs.size() + 6 * n);
    const float cell = 1.0f / TextRenderer::kGlyphCells;
    for (size_t i = 0; i < n; ++i)
    {
        const float x0 = static_cast<float>(x + TextRenderer::kGlyphWidth * static_cast<int>(i));
        const float x1 = x0 + TextRenderer::kGlyphWidth;
        const float y0 = static_cast<float>(y);
        const float y1 = static_cast<float>(y + TextRenderer::kGlyphHeight);
        const float u0 = TextRenderer::GlyphCell(static_cast<unsigned char>(text[i])) * cell;
        const float u1 = u0 + cell;
        positions.insert(positions.end(), {{x0, y1}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}, {x1, y0}});
        // Same vertex order as the positions; v = 0 belongs to the top edge, y1.
        uvs.insert(uvs.end(), {{u0, 0}, {u1, 1}, {u1, 0}, {u0, 0}, {u0, 1}, {u1, 1}});
    }
}
} // namespace

void TextRenderer::BuildQuads(const char* text, int x, int y, std::vector<glm::vec2>& positions,
                              std::vector<glm::vec2>& uvs)
{
    positions.clear();
    uvs.clear();
    AppendQuads(text, x, y, positions, uvs);
}

void TextRenderer::BuildQuads(const std::vector<TextRow>& rows, std::vector<glm::vec2>& positions,
                              std::vector<glm::vec2>& uvs)
{
    positions.clear();
    uvs.clear();
    for (const TextRow& row : rows)
        AppendQuads(row.text.c_str(), row.x, row.y, positions, uvs);
}

void TextRenderer::SetText(const std::string& text, int x, int y)
{
    SetRows({TextRow{text, x, y}});
}

void TextRenderer::SetRows(const std::vector<TextRow>& rows)
{
    // A row that starts with a zero byte counts as empty, because AppendQuads stops there. With no
    // rows at all, all_of gives true.
    const bool empty = std::all_of(rows.begin(), rows.end(),
                                   [](const TextRow& row) { return row.text.empty() || row.text[0] == '\0'; });
    if (empty)
    {
        // Only the callback is switched off: m_vertexCount and the buffers keep the previous text,
        // so a direct call of Draw would still show it.
        m_drawFn = &TextRenderer::DrawNothing;
        return;
    }
    BuildQuads(rows, m_positions, m_uvs);
    UploadScreenTriangles(m_positionBuffer, m_positions, m_uvBuffer, m_uvs);
    m_vertexCount = static_cast<int>(m_positions.size());
    m_drawFn = &TextRenderer::Draw;
}

Texture* TextRenderer::FontTexture(int fontIndex) const
{
    // Indexes 1 and 2 are crossed against the order of m_fonts, so the array must not be indexed
    // with m_fontIndex directly.
    switch (fontIndex)
    {
    case 0: return m_fonts[0];
    case 1: return m_fonts[2];
    case 2: return m_fonts[1];
    default: return nullptr;
    }
}

void TextRenderer::Draw()
{
    if (!m_screen.CanDraw() || m_vertexCount == 0)
        return; // no text program, or nothing uploaded yet
    GLStateGuard saved;
    m_screen.Use();
    // Any other index leaves whatever texture unit 0 holds.
    if (const Texture* font = FontTexture(m_fontIndex))
        glBindTexture(GL_TEXTURE_2D, font->m_Name);
    else if (m_fontIndex >= 0 && m_fontIndex <= 2)
        glBindTexture(GL_TEXTURE_2D, 0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    m_screen.Draw(m_positionBuffer, m_uvBuffer, m_vertexCount);
    glUseProgram(0);
}

void TextRenderer::Release()
{
    ReleaseScreenTriangles(m_positionBuffer, m_uvBuffer);
    m_vertexCount = 0;
    // Keeps DrawCallback off the deleted buffers until SetRows uploads new ones.
    m_drawFn = &TextRenderer::DrawNothing;
}

int TextRenderer::DialogLineX(size_t characters, int windowWidth)
{
    // The drawn line is the text with a blank before it, so the visible text begins one glyph after x.
    const long long visible = static_cast<long long>(characters) * kGlyphWidth;
    // 20 characters in a width of 800 are 240 pixels: 400 - 120 - 12 = 268, so the visible text
    // runs from 280 to 520.
    const long long x = windowWidth / 2 - visible / 2 - kGlyphWidth;
    // 70 characters would give -32; the limit of -12 puts only the leading blank off screen.
    return static_cast<int>(std::max<long long>(x, -kGlyphWidth));
}

size_t TextRenderer::DialogRowCharacters(int windowWidth)
{
    // A width of 800 holds 66 glyphs, which leaves 64 beside the two blanks. The minimum of one
    // below matters to WrapDialogLine, whose loop would not advance with a width of 0.
    const int characters = windowWidth / kGlyphWidth - 2;
    return characters > 1 ? static_cast<size_t>(characters) : 1u;
}

// "the old house" at width 7 becomes "the old" and "house". A line of blanks longer than the width
// gives no rows, while a shorter one is kept as a row. Needs a width of at least 1.
std::vector<std::string> TextRenderer::WrapDialogLine(const std::string& line, size_t width)
{
    std::vector<std::string> rows;
    if (line.size() <= width)
    {
        if (!line.empty())
            rows.push_back(line);
        return rows;
    }
    size_t start = 0;
    while (true)
    {
        // Drops the blanks left at the previous cut, so line[start] is a visible character from
        // here on.
        start = line.find_first_not_of(' ', start);
        if (start == std::string::npos)
            break;
        if (line.size() - start <= width)
        {
            rows.push_back(line.substr(start));
            break;
        }
        // The last blank that still lets the row end within the width; a row without one is cut at the width.
        size_t cut = line.rfind(' ', start + width);
        if (cut == std::string::npos || cut <= start)
            cut = start + width;
        // Several blanks may stand before the cut. The search finds at least the character at
        // start, since cut is greater than start.
        const size_t end = line.find_last_not_of(' ', cut - 1);
        rows.push_back(line.substr(start, end + 1 - start));
        start = cut;
    }
    return rows;
}

void TextRenderer::LayOutDialog(const std::string& area1, const std::string& area2, int windowWidth,
                                std::vector<TextRow>& rows1, std::vector<TextRow>& rows2)
{
    const size_t width = DialogRowCharacters(windowWidth);
    // Rows stacked upwards so that the last one lies at `bottom`.
    const auto stack = [windowWidth](const std::vector<std::string>& wrapped, int bottom, std::vector<TextRow>& rows) {
        rows.clear();
        for (size_t i = 0; i < wrapped.size(); ++i)
        {
            // The first row gets the highest y: three rows above a bottom of 40 lie at 120, 80 and
            // 40.
            const int y = bottom + kGlyphHeight * static_cast<int>(wrapped.size() - 1 - i);
            // DialogLineX gets the size without the two added blanks, as it allows for the leading
            // one itself.
            rows.push_back(TextRow{" " + wrapped[i] + " ", DialogLineX(wrapped[i].size(), windowWidth), y});
        }
    };
    // Area 2 is wrapped first because its row count decides where area 1 begins: two rows put the
    // bottom of area 1 at 80.
    const std::vector<std::string> wrapped2 = WrapDialogLine(area2, width);
    stack(wrapped2, 0, rows2);
    const int above = kGlyphHeight * static_cast<int>(std::max<size_t>(wrapped2.size(), 1));
    stack(WrapDialogLine(area1, width), above, rows1);
}

namespace
{
// A zero byte ends what is drawn, so it ends what is wrapped and centred too.
std::string UpToZero(const std::string& text)
{
    // Without a zero byte, find gives npos and substr returns the whole text.
    return text.substr(0, text.find('\0'));
}

// While the stored width is still 0, DialogRowCharacters gives 1 and each row holds a single
// character; SetDialogWindowWidth lays the same lines out again once the width is known.
void LayOutBoxes()
{
    DialogTextBoxes& boxes = DialogTextBoxes::Instance();
    std::vector<TextRow> rows1, rows2;
    TextRenderer::LayOutDialog(boxes.m_firstLine, boxes.m_secondLine, boxes.m_windowWidth, rows1, rows2);
    boxes.m_first.SetRows(rows1);
    boxes.m_second.SetRows(rows2);
}
} // namespace

void TextRenderer::SetTextArea1(const std::string& text)
{
    DialogTextBoxes::Instance().m_firstLine = UpToZero(text);
    LayOutBoxes();
}

void TextRenderer::SetTextArea2(const std::string& text)
{
    DialogTextBoxes::Instance().m_secondLine = UpToZero(text);
    LayOutBoxes();
}

void TextRenderer::SetDialogWindowWidth(int windowWidth)
{
    DialogTextBoxes& boxes = DialogTextBoxes::Instance();
    // An unchanged width would give the same rows, so the wrapping and the upload are skipped.
    if (boxes.m_windowWidth == windowWidth)
        return;
    boxes.m_windowWidth = windowWidth;
    LayOutBoxes();
}

DialogTextBoxes& DialogTextBoxes::Instance()
{
    static DialogTextBoxes boxes;
    return boxes;
}
} // namespace ZENDAR
