#include "engine/Texture.h"

#include "engine/ImageIO.h"

#include <cstdio>
#include <cstdlib>

namespace ZENDAR
{
namespace
{
// Mipmapped sampling, the same for TGA and PNG. Repeat: GL_CLAMP would blend the edge texels with the black,
// transparent border colour, and every image would show a dark rim half a texel wide (a 4 x 4 fade texture would
// fade out toward the window's edges).
void SampleRepeatingWithMipmaps()
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}
} // namespace

GLuint Texture::LoadTGA(const std::string& path, const std::string& identifier)
{
    m_Identifier = identifier;
    m_Path = path;
    unsigned char* pixels = nullptr;
    int width = 0, height = 0, channels = 0;
    if (!::LoadTGA(path, &pixels, &width, &height, &channels))
    {
        // One bad file must not end the game: the record stays empty and draws as a missing texture.
        std::printf("Failed to read %s\n", path.c_str());
        return 0;
    }
    m_Width = width;
    m_Height = height;
    m_Channels = channels;
    const TextureImage image = TextureImageFromPixels(pixels, width, height, channels);
    std::free(pixels);
    Upload(image);
    return m_Name;
}

void Texture::Upload(const TextureImage& image)
{
    glGenTextures(1, &m_Name);
    glBindTexture(GL_TEXTURE_2D, m_Name);
    const GLenum format = image.uploadChannels == 4 ? GL_RGBA : GL_RGB;
    // RGB rows of an odd width are not a multiple of four bytes long; GL's default unpack alignment would skew them.
    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // A picture larger than the GL takes shows from the first of its levels that fits.
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    int width = image.width, height = image.height;
    GLint level = 0;
    for (const std::vector<unsigned char>& pixels : image.levels)
    {
        if (largest <= 0 || (width <= largest && height <= largest))
            glTexImage2D(GL_TEXTURE_2D, level++, GLint(format), width, height, 0, format, GL_UNSIGNED_BYTE,
                         pixels.data());
        width = width > 1 ? width / 2 : 1;
        height = height > 1 ? height / 2 : 1;
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    SampleRepeatingWithMipmaps();
}

GLuint Texture::LoadPNG(const std::string& path, const std::string& identifier)
{
    return LoadPNG(path, identifier, ReadTextureImage(path));
}

// SOIL decodes; its own texture loader is not used. That one stretches every picture to power-of-two sides and
// filters the mip chain on the main thread, tens of milliseconds a texture, where the splash screens have a frame
// for each; the GL takes any size, and the levels come made ready (TextureImage), on a worker when decoded ahead.
GLuint Texture::LoadPNG(const std::string& path, const std::string& identifier, const TextureImage& image)
{
    m_Identifier = identifier;
    m_Path = path;
    if (!image.Ok())
    {
        std::printf("SOIL loading error: '%s'\n", image.error.c_str());
        return 0;
    }
    m_Width = image.width;
    m_Height = image.height;
    m_Channels = image.channels;
    Upload(image);
    glBindTexture(GL_TEXTURE_2D, 0);
    return m_Name;
}

void Texture::Release()
{
    if (m_Name != 0)
        glDeleteTextures(1, &m_Name);
    m_Name = 0;
    m_Width = m_Height = m_Channels = 0;
}
} // namespace ZENDAR
