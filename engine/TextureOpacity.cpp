/*
 * Decides whether a texture is opaque by reading the alpha of its level 0 back from the GL, and
 * keeps the answer by the texture's address. The GL name and path stored beside it show when the
 * record has been reloaded and must be read again.
 */
#include "engine/TextureOpacity.h"

#include "engine/Texture.h"
#include "platform/GLApi.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace ZENDAR
{
namespace
{
// What was found, with what the texture was when it was looked at: a record loaded again is looked at again.
struct Opacity
{
    GLuint name = 0;
    std::string path;
    bool opaque = false;
};

bool ReadOpacity(const Texture& texture)
{
    if (texture.m_Width <= 0 || texture.m_Height <= 0)
        return true;
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glBindTexture(GL_TEXTURE_2D, texture.m_Name);
    // The size comes from the GL, since glGetTexImage writes that many texels whatever the record
    // says.
    GLint width = 0, height = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    std::vector<unsigned char> alpha(static_cast<size_t>(width) * static_cast<size_t>(height));
    // With the default alignment of 4, a row 5 texels wide would take 8 bytes and overrun the
    // tightly sized buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    if (!alpha.empty())
        glGetTexImage(GL_TEXTURE_2D, 0, GL_ALPHA, GL_UNSIGNED_BYTE, alpha.data());
    glBindTexture(GL_TEXTURE_2D, GLuint(bound));
    for (unsigned char a : alpha)
        if (a != 255)
            return false;
    return true;
}
} // namespace

bool IsTextureOpaque(const Texture* texture)
{
    if (texture == nullptr || texture->m_Name == 0)
        return true;
    static std::unordered_map<const Texture*, Opacity> known;
    Opacity& entry = known[texture];
    // A new entry has name 0, which was ruled out above, so the first request reads the texture.
    if (entry.name != texture->m_Name || entry.path != texture->m_Path)
        entry = Opacity{texture->m_Name, texture->m_Path, ReadOpacity(*texture)};
    return entry.opaque;
}
} // namespace ZENDAR
