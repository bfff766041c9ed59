// What a placed object draws with: its model, the model's oriented box, the model and texture identifiers and the
// texture. Drawn with the main program under the object's model matrix and alpha; the "Debug" bar can outline the
// model's bounding volumes. It sits with the game objects, the only things drawn through it, whose volumes it
// outlines.
#pragma once

#include "platform/GLApi.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace ZENDAR
{
class Model;
class Texture;
struct OBB;
struct Vertex;

// Whether the triangles close round a volume (each edge shared by two of them, which run along it in opposite
// directions) and wind counter-clockwise seen from outside it: then from outside only their front faces show.
bool IsClosedAndOutward(const std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices);

class GFXComponent
{
public:
    Model* m_Model = nullptr;    // borrowed from ModelMgr
    OBB* m_OBB = nullptr;        // the model's oriented box, borrowed with it
    std::string m_ModelID;
    std::string m_TextureID;
    Texture* m_Texture = nullptr; // borrowed from TextureMgr; none draws with texture name 0

    // Looks both up; an identifier that names no model leaves the component without one (it then draws nothing).
    void SetModelAndTexture(const std::string& modelID, const std::string& textureID);
    // Draws with the main program, which must be current; lines instead of triangles with wireframe.
    void Draw(const glm::mat4& modelMatrix, float alpha, bool wireframe) const;
    // Whether under this matrix only the model's front faces can be seen from outside it: the model is closed and
    // outward (IsClosedAndOutward, found once a model) and the matrix does not mirror it. Its back faces are then
    // hidden behind its front faces, and need not be drawn.
    bool ShowsOnlyFrontFaces(const glm::mat4& modelMatrix) const;
};
} // namespace ZENDAR
