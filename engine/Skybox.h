// The sky of a level: a large cube drawn first in every level frame, textured with a cube map of six images. The
// skybox list names the six images of each sky by an identifier ("LEVEL_DAY", "LEVEL_NIGHT", "LEVEL_BLACK").
#pragma once

#include "platform/GLApi.h"

#include <glm/glm.hpp>

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

namespace ZENDAR
{
class Model;
struct ShaderProgram;

// Sky identifier to face list (six image paths separated by single spaces: +X, -X, +Y, -Y, +Z, -Z).
std::unordered_map<std::string, std::string>& GetSkyboxMap();
// The face list of a sky, empty when the list did not name it.
std::string GetSkyboxFaces(const std::string& identifier);
// Reads the list into the map; an identifier already there keeps its first face list. A new sky that names a
// picture that cannot be read is reported with the list's line.
void LoadSkyboxFileList(const std::string& path);
// The same from the list's lines; path names the list in messages.
void ReadSkyboxFileList(const std::vector<std::string>& lines, const std::string& path = "(list in memory)");
// A sky for messages: "sky "LEVEL_DAY" of <list> line 1", or the identifier alone when no list named it.
std::string DescribeSky(const std::string& identifier);
// Exactly six names; a list of fewer repeats its last name for the remaining faces.
std::array<std::string, 6> SplitFaceList(const std::string& faceList);

class Skybox
{
public:
    // Makes the cube texture from the six images. A face that cannot be read is reported and drawn dark grey.
    void LoadCubeMap(const std::string& faceList);
    // The skybox program (key 1), its uniforms, "MODEL_CUBE" and the cube's placement.
    void Init();
    // Draws the cube behind everything drawn after it; the cull mode, depth function and depth test are left as
    // they were found (the depth test on).
    void Draw() const;
    // Draws the cube at the far plane where nothing is drawn yet, by the depth test and without writing depth, so a
    // pixel the opaque scene already covers never samples the sky: the same picture as Draw before the scene, when
    // what is drawn before it hides what lies behind. The cull mode, depth function and mask are left as found.
    void DrawBehindScene() const;
    void Release();

    ShaderProgram* m_Program = nullptr;
    GLint m_ModelMatLoc = -1;
    GLint m_ViewMatLoc = -1;
    GLint m_ProjMatLoc = -1;
    GLuint m_CubeTexture = 0;
    Model* m_CubeModel = nullptr;
    glm::mat4 m_ModelMatrix{1.0f};

private:
    void DrawCube() const;
};
} // namespace ZENDAR
