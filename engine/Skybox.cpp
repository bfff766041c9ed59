/*
 * Keeps a table of named skies read from list files and draws one of them as a cube map on a large
 * cube around the scene. ReadSkyboxFileList stores a face list under each identifier, and
 * LoadCubeMap splits such a list into six pictures and uploads them. Init fetches the program, its
 * locations and the cube model, so the shaders and models must be loaded before it. Draw and
 * DrawBehindScene differ in how they use the depth buffer and share DrawCube for the rest. Release
 * needs the GL context.
 */
#include "engine/Skybox.h"

#include "engine/Camera.h"
#include "engine/DataSite.h"
#include "engine/ImageIO.h"
#include "engine/ModelMgr.h"
#include "engine/ShaderMgr.h"
#include "engine/Transform.h"
#include "engine/Utilities.h"
#include "platform/DataFile.h"
#include "platform/Paths.h"

#include <SOIL/SOIL.h>
#include <glm/gtc/type_ptr.hpp>

#include <iostream>
#include <vector>

namespace ZENDAR
{
namespace
{
// In the order of GL's cube map targets (+X, -X, +Y, -Y, +Z, -Z), since the same index picks the
// message, the picture and the target.
const char* const kFaceMessages[6] = {"right.png error!",  "left.png error!",  "top.png error!",
                                      "bottom.png error!", "front.png error!", "back.png error!"};
const unsigned char kMissingFaceGrey = 64;

// Where each sky of the map was read: "<list> line <n>".
std::unordered_map<std::string, std::string>& SkyOrigins()
{
    static std::unordered_map<std::string, std::string> origins;
    return origins;
}
} // namespace

std::unordered_map<std::string, std::string>& GetSkyboxMap()
{
    static std::unordered_map<std::string, std::string> skyboxes;
    return skyboxes;
}

std::string GetSkyboxFaces(const std::string& identifier)
{
    const auto found = GetSkyboxMap().find(identifier);
    return found == GetSkyboxMap().end() ? std::string() : found->second;
}

void LoadSkyboxFileList(const std::string& path)
{
    std::vector<std::string> lines;
    if (ReadFileLines(path.c_str(), lines))
        ReadSkyboxFileList(lines, PLATFORM::NativePath(path));
}

void ReadSkyboxFileList(const std::vector<std::string>& lines, const std::string& path)
{
    for (size_t i = 0; i < lines.size(); ++i)
    {
        const ListLine split = SplitListLine(lines[i]);
        // The list is read before every level and a sky keeps its first face list: only a new one is checked.
        if (!GetSkyboxMap().emplace(split.identifier, split.rest).second)
            continue;
        const std::string origin = path + " line " + std::to_string(i + 1);
        SkyOrigins()[split.identifier] = origin;
        const std::array<std::string, 6> names = SplitFaceList(split.rest);
        // Only neighbours are compared, which is enough to report a picture once when a short list
        // repeats its last name over the remaining faces.
        for (size_t face = 0; face < names.size(); ++face)
            if ((face == 0 || names[face] != names[face - 1]) && !PLATFORM::IsReadableDataFile(names[face]))
                std::cout << origin << ": sky \"" << split.identifier << "\" names the picture \"" << names[face]
                          << "\", which cannot be read" << std::endl;
    }
}

std::string DescribeSky(const std::string& identifier)
{
    const auto found = SkyOrigins().find(identifier);
    const bool listed = found != SkyOrigins().end();
    return "sky \"" + identifier + "\"" + (listed ? " of " + found->second : ", which no skybox list names");
}

// Cuts at single spaces, and the last name found fills the faces that are left: "a b" gives a, b,
// b, b, b, b, and a single name covers all six. Two spaces in a row yield an empty name, and
// anything after a sixth name is dropped.
std::array<std::string, 6> SplitFaceList(const std::string& faceList)
{
    std::array<std::string, 6> names;
    std::string rest = faceList;
    for (std::string& name : names)
    {
        const size_t space = rest.find(' ');
        if (space == std::string::npos)
        {
            name = rest;
            continue;
        }
        name = rest.substr(0, space);
        rest = rest.substr(space + 1);
    }
    return names;
}

void Skybox::LoadCubeMap(const std::string& faceList)
{
    const std::array<std::string, 6> names = SplitFaceList(faceList);
    struct Face
    {
        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
    };
    std::array<Face, 6> faces;
    int size = 0;
    for (int i = 0; i < 6; ++i)
    {
        int channels = 0;
        // Always four channels: the upload reads RGBA, whatever the file holds.
        faces[size_t(i)].pixels = DecodeImageFile(names[size_t(i)], &faces[size_t(i)].width,
                                                  &faces[size_t(i)].height, &channels, SOIL_LOAD_RGBA);
        // The width of the first readable picture sets the size for all six. If the right face
        // cannot be read and the left one is 512 wide, size becomes 512.
        if (faces[size_t(i)].pixels == nullptr)
            std::cerr << kFaceMessages[i] << " \"" << names[size_t(i)] << "\" cannot be read" << AskedBy()
                      << "\n";
        else if (size == 0)
            size = faces[size_t(i)].width;
    }
    // With no readable picture at all, the sky becomes six plain faces of one pixel each.
    if (size == 0)
        size = 1;

    glGenTextures(1, &m_CubeTexture);
    glBindTexture(GL_TEXTURE_CUBE_MAP, m_CubeTexture);
    // A cube map is only complete when its six faces are squares of one size: a face that is missing or of
    // another size is replaced by a plain one, so the other five still show.
    const std::vector<unsigned char> filler(size_t(size) * size_t(size) * 4, kMissingFaceGrey);
    for (int i = 0; i < 6; ++i)
    {
        Face& f = faces[size_t(i)];
        // Height is tested too, so a 512 x 256 picture that set the size is itself replaced by the
        // filler.
        const bool usable = f.pixels != nullptr && f.width == size && f.height == size;
        if (f.pixels != nullptr && !usable)
            std::cerr << "Skybox: " << names[size_t(i)] << " is not a " << size << " x " << size << " square\n";
        // Four bytes per pixel keep each row a multiple of 4, as GL's default unpack alignment
        // expects. The internal format GL_RGB then drops the alpha.
        glTexImage2D(GLenum(GL_TEXTURE_CUBE_MAP_POSITIVE_X + i), 0, GL_RGB, size, size, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, usable ? f.pixels : filler.data());
    }
    // Only level 0 is uploaded, and GL's default minifying filter needs mipmaps: without this line
    // the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
    glEnable(GL_TEXTURE_CUBE_MAP_SEAMLESS);
    // glTexImage2D has copied the pixels by now, so the decoded pictures can go. The rejected ones
    // are freed here as well.
    for (Face& f : faces)
        if (f.pixels != nullptr)
            SOIL_free_image_data(f.pixels);
}

void Skybox::Init()
{
    m_Program = ShaderMgr::Instance().GetProgram(ShaderMgr::SKYBOX);
    const GLuint program = m_Program ? m_Program->program : 0;
    m_ModelMatLoc = program ? glGetUniformLocation(program, "modelMat") : -1;
    m_ViewMatLoc = program ? glGetUniformLocation(program, "viewMat") : -1;
    m_ProjMatLoc = program ? glGetUniformLocation(program, "projMat") : -1;
    m_CubeModel = ModelMgr::Instance().GetModel("MODEL_CUBE");
    BuildModelMatrix(m_ModelMatrix, glm::vec3(0.0f, 0.0f, 12.0f), glm::vec3(0.0f), glm::vec3(1000.0f));
}

void Skybox::Draw() const
{
    const GLuint program = m_Program && m_Program->linked ? m_Program->program : 0;
    if (program == 0 || m_CubeModel == nullptr)
        return;
    glEnable(GL_DEPTH_TEST);
    glUseProgram(program);
    // With the test off GL writes no depth either, so the sky covers whatever is already there and
    // leaves the depth buffer as it was. It therefore has to be drawn before the scene.
    glDisable(GL_DEPTH_TEST);
    GLint cullMode = GL_BACK, depthFunc = GL_LESS;
    glGetIntegerv(GL_CULL_FACE_MODE, &cullMode);
    glGetIntegerv(GL_DEPTH_FUNC, &depthFunc);
    // The camera is inside the cube and sees the back of its faces, so the front ones are culled
    // instead.
    glCullFace(GL_FRONT);
    glDepthFunc(GL_LEQUAL);
    DrawCube();
    glCullFace(GLenum(cullMode));
    glDepthFunc(GLenum(depthFunc));
    glEnable(GL_DEPTH_TEST);
}

// Meant for after the solid objects: the depth test keeps the sky to pixels nothing has covered,
// which spares shading the rest. The previous cull mode, depth function and depth mask are put
// back, but the depth test stays on.
void Skybox::DrawBehindScene() const
{
    const GLuint program = m_Program && m_Program->linked ? m_Program->program : 0;
    if (program == 0 || m_CubeModel == nullptr)
        return;
    glUseProgram(program);
    GLint cullMode = GL_BACK, depthFunc = GL_LESS;
    GLboolean depthMask = GL_TRUE;
    glGetIntegerv(GL_CULL_FACE_MODE, &cullMode);
    glGetIntegerv(GL_DEPTH_FUNC, &depthFunc);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
    glCullFace(GL_FRONT);
    // The vertex stage puts the cube at the far plane, which the cleared depth equals.
    glEnable(GL_DEPTH_TEST);
    // GL_LESS would reject the whole sky, because its depth is equal to the cleared value and not
    // below it.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    DrawCube();
    glCullFace(GLenum(cullMode));
    glDepthFunc(GLenum(depthFunc));
    glDepthMask(depthMask);
}

// Uploads to whichever program is current, so both callers make the sky program current first and
// have checked that the cube model exists.
void Skybox::DrawCube() const
{
    const Camera& camera = Camera::Instance();
    glUniformMatrix4fv(m_ModelMatLoc, 1, GL_FALSE, glm::value_ptr(m_ModelMatrix));
    glUniformMatrix4fv(m_ViewMatLoc, 1, GL_FALSE, glm::value_ptr(camera.m_View));
    glUniformMatrix4fv(m_ProjMatLoc, 1, GL_FALSE, glm::value_ptr(camera.m_Projection));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_CUBE_MAP, m_CubeTexture);
    glBindVertexArray(m_CubeModel->m_VAO);
    // The null pointer is an offset of 0 into the index buffer bound to the cube's vertex array.
    glDrawElements(GL_TRIANGLES, m_CubeModel->m_IndexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
}

void Skybox::Release()
{
    if (m_CubeTexture != 0)
        glDeleteTextures(1, &m_CubeTexture);
    // Zeroing the name makes a second Release harmless.
    m_CubeTexture = 0;
    glBindVertexArray(0);
}
} // namespace ZENDAR
