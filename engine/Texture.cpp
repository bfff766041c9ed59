#include "engine/Texture.h"

#include "engine/ImageIO.h"
#include "platform/DataFile.h"

#include <SOIL/SOIL.h>

#include <cstdio>
#include <cstdlib>

namespace ZENDAR
{
namespace
{
// The bound texture's mipmaps and sampling, the same for TGA and PNG. SOIL leaves the old GL_CLAMP, which blends
// the edge texels with the black, transparent border colour: every image would show a dark rim half a texel wide
// (a 4 x 4 fade texture fades out toward the window's edges).
void SampleRepeatingWithMipmaps()
{
    glGenerateMipmap(GL_TEXTURE_2D);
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
    Upload(pixels);
    std::free(pixels);
    return m_Name;
}

void Texture::Upload(const unsigned char* pixels)
{
    glGenTextures(1, &m_Name);
    glBindTexture(GL_TEXTURE_2D, m_Name);
    const GLenum format = m_Channels == 4 ? GL_RGBA : GL_RGB;
    // RGB rows of an odd width are not a multiple of four bytes long; GL's default unpack alignment would skew them.
    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), m_Width, m_Height, 0, format, GL_UNSIGNED_BYTE, pixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    SampleRepeatingWithMipmaps();
}

GLuint Texture::LoadPNG(const std::string& path, const std::string& identifier)
{
    m_Identifier = identifier;
    m_Path = path;
    std::string bytes;
    if (PLATFORM::ReadDataFile(path, bytes) != PLATFORM::DataFileStatus::Ok || bytes.empty())
    {
        std::printf("SOIL loading error: 'Unable to open %s'\n", path.c_str());
        return 0;
    }
    const unsigned char* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const int size = int(bytes.size());
    m_Name = SOIL_load_OGL_texture_from_memory(data, size, SOIL_LOAD_AUTO, SOIL_CREATE_NEW_ID, SOIL_FLAG_MIPMAPS);
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = SOIL_load_image_from_memory(data, size, &width, &height, &channels, SOIL_LOAD_AUTO);
    if (pixels != nullptr)
        SOIL_free_image_data(pixels);
    if (m_Name == 0)
    {
        std::printf("SOIL loading error: '%s'\n", SOIL_last_result());
        return 0;
    }
    m_Width = width;
    m_Height = height;
    m_Channels = channels;
    glBindTexture(GL_TEXTURE_2D, m_Name);
    SampleRepeatingWithMipmaps();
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
