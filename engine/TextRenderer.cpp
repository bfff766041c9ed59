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

void TextRenderer::BuildQuads(const char* text, int x, int y, std::vector<glm::vec2>& positions,
                              std::vector<glm::vec2>& uvs)
{
    positions.clear();
    uvs.clear();
    const size_t n = std::strlen(text);
    positions.reserve(6 * n);
    uvs.reserve(6 * n);
    const float cell = 1.0f / kGlyphCells;
    for (size_t i = 0; i < n; ++i)
    {
        const float x0 = static_cast<float>(x + kGlyphWidth * static_cast<int>(i));
        const float x1 = x0 + kGlyphWidth;
        const float y0 = static_cast<float>(y);
        const float y1 = static_cast<float>(y + kGlyphHeight);
        const float u0 = GlyphCell(static_cast<unsigned char>(text[i])) * cell;
        const float u1 = u0 + cell;
        positions.insert(positions.end(), {{x0, y1}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}, {x1, y0}});
        uvs.insert(uvs.end(), {{u0, 0}, {u1, 1}, {u1, 0}, {u0, 0}, {u0, 1}, {u1, 1}});
    }
}

void TextRenderer::SetText(const std::string& text, int x, int y)
{
    if (text.empty() || text[0] == '\0')
    {
        m_drawFn = &TextRenderer::DrawNothing;
        return;
    }
    BuildQuads(text.c_str(), x, y, m_positions, m_uvs);
    UploadScreenTriangles(m_positionBuffer, m_positions, m_uvBuffer, m_uvs);
    m_vertexCount = static_cast<int>(m_positions.size());
    m_drawFn = &TextRenderer::Draw;
}

Texture* TextRenderer::FontTexture(int fontIndex) const
{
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
    m_drawFn = &TextRenderer::DrawNothing;
}

int TextRenderer::DialogLineX(size_t characters, int windowWidth)
{
    // The drawn line is the text with a blank before it, so the visible text begins one glyph after x.
    const long long visible = static_cast<long long>(characters) * kGlyphWidth;
    const long long x = windowWidth / 2 - visible / 2 - kGlyphWidth;
    return static_cast<int>(std::max<long long>(x, -kGlyphWidth));
}

namespace
{
void SetDialogLine(TextRenderer& box, const std::string& text, int y)
{
    // A zero byte ends what is drawn, so it ends what is centred too.
    const std::string line = text.substr(0, text.find('\0'));
    const int x = TextRenderer::DialogLineX(line.size(), DialogTextBoxes::Instance().m_windowWidth);
    box.SetText(line.empty() ? line : " " + line + " ", x, y);
}
} // namespace

void TextRenderer::SetTextArea1(const std::string& text)
{
    SetDialogLine(DialogTextBoxes::Instance().m_first, text, 40);
}

void TextRenderer::SetTextArea2(const std::string& text)
{
    SetDialogLine(DialogTextBoxes::Instance().m_second, text, 0);
}

DialogTextBoxes& DialogTextBoxes::Instance()
{
    static DialogTextBoxes boxes;
    return boxes;
}
} // namespace ZENDAR
