// The lights of a level: point and spot lights, which carry a marker ball that the editor draws and picks, and the
// one directional light. LightMgr owns them all.
#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace ZENDAR
{
class Model;
class PHYComponent;
class Texture;

// What point and spot lights share: their name, place and colour, and the marker the editor draws and picks.
class MarkedLight
{
public:
    MarkedLight();
    virtual ~MarkedLight();
    MarkedLight(const MarkedLight&) = delete;
    MarkedLight& operator=(const MarkedLight&) = delete;

    // The marker's model matrix, and the picking body's volumes placed on the light.
    void UpdateTransform();
    // Puts the body on the light with the marker model's volumes.
    void RefreshBV();
    // Draws the marker ball as lines with the main program.
    void DrawDebug() const;

    std::string m_Name;
    glm::vec3 m_Position{0.0f};
    glm::vec3 m_Color{0.0f};
    int m_Type = 0;
    Model* m_Model = nullptr; // "MODEL_BALL"
    std::string m_ModelID = "MODEL_BALL";
    glm::mat4 m_Transform{1.0f};
    glm::vec3 m_Scale{0.3f};
    glm::vec3 m_Rotation{1.0f, 0.0f, 0.0f};
    std::unique_ptr<PHYComponent> m_Body; // only so that the editor can pick the light
    Texture* m_Texture = nullptr;         // "TEX_WHITE"
};

class PointLight : public MarkedLight
{
public:
    PointLight() { m_Type = 0; }

    glm::vec3 m_Diffuse{0.0f};
    glm::vec3 m_Specular{0.0f};
    float m_SpecularPower = 0.0f;
};

class SpotLight : public MarkedLight
{
public:
    SpotLight() { m_Type = 1; }

    glm::vec3 m_Direction{0.0f};
    float m_CutOff = 0.0f; // the cosine of the cone's half angle
    float m_AmbientIntensity = 0.0f;
    float m_DiffuseIntensity = 0.0f;
    float m_SpecularIntensity = 0.0f;
    float m_AttenConstant = 0.0f;
    float m_AttenLinear = 0.0f;
    float m_AttenExp = 0.0f;
};

struct DirectionalLight
{
    std::string m_Name;
    glm::vec3 m_Color{0.0f};
    glm::vec3 m_Direction{0.0f};
    float m_AmbientIntensity = 0.0f;
    float m_DiffuseIntensity = 0.0f;
    float m_SpecularIntensity = 0.0f;
    int m_Type = 2;
};
} // namespace ZENDAR
