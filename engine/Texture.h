// One loaded 2D texture: its OpenGL name, its size and channel count as read from the file, and its identifier.
// Created and owned by TextureMgr; everybody else borrows the pointer and binds m_Name when drawing.
#pragma once

#include "engine/TextureImage.h"
#include "platform/GLApi.h"

#include <string>

namespace ZENDAR
{
class Texture
{
public:
    GLuint m_Name = 0;      // 0 when nothing was loaded: binding it binds no texture
    int m_Width = 0;
    int m_Height = 0;
    int m_Channels = 0;     // bytes per pixel as read: 4 RGBA, 3 RGB
    std::string m_Identifier;
    std::string m_Path;     // the file the record was last loaded from

    Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture() = default;   // the GL name is freed by Release (TextureMgr::ReleaseAll), while a context exists

    // Each loader gives the OpenGL name (0 on failure, after a message on standard output).
    GLuint LoadTGA(const std::string& path, const std::string& identifier);
    GLuint LoadPNG(const std::string& path, const std::string& identifier);
    // The PNG loader's second half, for a picture already made ready (on the texture decoder's worker, say).
    GLuint LoadPNG(const std::string& path, const std::string& identifier, const TextureImage& image);
    // Uploads the picture's levels (4 channels as RGBA, else RGB) into a new texture name, which stays bound.
    void Upload(const TextureImage& image);
    // Deletes the OpenGL texture and forgets the size; the identifier stays.
    void Release();
};
} // namespace ZENDAR
