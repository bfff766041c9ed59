// The lights of a level: point and spot lights, which carry a marker ball that the editor draws and picks, and the
// one directional light. LightMgr owns them all.
#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace ZENDAR
{
class MarkedLight;
class Model;
class Texture;

// The shape the editor picks a light by. The engine knows no bodies: the world makes one for every marked light (a
// physics body whose volumes are the marker model's) and moves it with the light.
class ILightBody
{
public:
    virtual ~ILightBody() = default;
    // On the light, at rest, with the marker model's volumes.
    virtual void Place(const MarkedLight& light) = 0;
    // The marker model's volumes under the light's scale and rotation, at the body's position.
    virtual void Follow(const MarkedLight& light) = 0;
};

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
    std::unique_ptr<ILightBody> m_Body; // only so that the editor can pick the light; none without a maker
    Texture* m_Texture = nullptr;       // "TEX_WHITE"

    // Makes every new light's body (the world's, which the composition root sets).
    using BodyMaker = std::unique_ptr<ILightBody> (*)();
    static inline BodyMaker s_MakeBody = nullptr;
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
