// What a placed object draws with: its model, the model's oriented box, the model and texture identifiers and the
// texture. Drawn with the main program under the object's model matrix and alpha; the "Debug" bar can outline the
// model's bounding volumes. It sits with the game objects, the only things drawn through it, whose volumes it
// outlines.
#pragma once

#include "platform/GLApi.h"

#include <glm/glm.hpp>

#include <string>

namespace ZENDAR
{
class Model;
class Texture;
struct OBB;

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
    // The model's triangles alone, for a pass that writes only depth: no texture, no alpha, no outlines.
    void DrawShape(const glm::mat4& modelMatrix) const;
};
} // namespace ZENDAR
