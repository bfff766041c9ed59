// The lights of the current level: any number of point and spot lights, at most one directional light and a global
// ambient colour. Reads and writes the level's light file and uploads the lights as uniforms of the main program,
// whose fragment shader does the lighting.
#pragma once

#include "engine/Light.h"
#include "platform/GLApi.h"

#include <memory>
#include <string>
#include <vector>

namespace ZENDAR
{
// Editor-made lights are numbered with these: every stored point (spot) light counts one, every removal takes one.
extern int g_PointLightCount;
extern int g_SpotLightCount;

class LightMgr
{
public:
    static LightMgr& Instance()
    {
        static LightMgr mgr;
        return mgr;
    }

    // The lights of each kind the main fragment shader holds (MAX_POINT_LIGHTS, MAX_SPOT_LIGHTS in Main.frag): the
    // lights after these get no uniforms.
    static constexpr int kShaderPointLights = 16;
    static constexpr int kShaderSpotLights = 16;

    // Adds the file's lights to those held; false when it does not load or holds no element.
    bool LoadLightsFromFile(const std::string& path);
    // The same from the file's text (after the banner line); path names it in messages.
    bool LoadLightsFromText(const std::string& text, const std::string& path);
    // Writes every light; the file is written beside the old one and renamed over it, so a failed save keeps it.
    // False, after a message, when it could not be written.
    bool SaveLightsToFile(const std::string& path) const;

    PointLight* CreatePointLight(const glm::vec3& position, const glm::vec3& colour, const glm::vec3& specular,
                                 const glm::vec3& diffuse, float specularPower, const std::string& prefix);
    SpotLight* CreateSpotLight(const glm::vec3& position, const glm::vec3& colour, const glm::vec3& direction,
                               float cutOffDegrees, float ambientIntensity, float diffuseIntensity,
                               float specularIntensity, float attenConstant, float attenLinear, float attenExp,
                               const std::string& prefix);
    // Removes the light of that name while more than one light of its kind remains.
    void RemovePointLight(const std::string& name);
    void RemoveSpotLight(const std::string& name);
    // Every point and spot light goes; the directional light, the ambient and the uniform tables stay.
    void DeleteAllLight();

    // Uploads every light to the main program (whichever program is current) with the viewer at the given point,
    // after having the program built for the lights when they changed (outside the editor with them as constants,
    // which then have no uniforms); in editor mode it also draws the markers.
    void Update(const glm::vec3& viewerPosition);
    // The upload alone.
    void UploadLights(const glm::vec3& viewerPosition);
    void GetUniformLocations();

    PointLight* FindPointLight(const std::string& name) const;
    SpotLight* FindSpotLight(const std::string& name) const;
    // FIXED_LIGHTS for the main program (Main.frag): the ambient, the counts and the first `points` point and
    // `spots` spot lights and the directional light as GLSL constants; empty when a value has no GLSL literal.
    std::string FixedLights(int points, int spots) const;
    // The shader's squarings for the shininess the first `points` point lights share (0 without any), or -1 when
    // they differ or it is not a power of two.
    int SharedShininessSquarings(int points) const;

    struct PointLightLocations
    {
        GLint lightPos, specularShininess, specular, diffuse, lightColor, lightType;
    };
    struct SpotLightLocations
    {
        GLint lightPos, lightColor, lightType, ambientIntensity, diffuseIntensity, specularIntensity, spotDirection,
            cutOff, attenConstant, attenLinear, attenExp;
    };

    bool m_LightsLoaded = false;
    // The lights of the last file read that were reported and skipped: a save would write it without them.
    int m_LightsSkipped = 0;
    std::vector<std::unique_ptr<PointLight>> m_PointLights; // in insertion order
    std::vector<std::unique_ptr<SpotLight>> m_SpotLights;
    std::unique_ptr<DirectionalLight> m_DirectionalLight;
    glm::vec3 m_GlobalAmbient{0.0f};
    glm::vec3 m_LastViewerPosition{0.0f}; // of the last upload

    GLint m_CamPosLoc = -1;
    GLint m_AmbientLoc = -1;
    GLint m_NumPointLightsLoc = -1;
    GLint m_NumSpotLightsLoc = -1;
    std::vector<PointLightLocations> m_PointLocations;
    std::vector<SpotLightLocations> m_SpotLocations;
    GLint m_DirColorLoc = -1;
    GLint m_DirDirectionLoc = -1;
    GLint m_DirTypeLoc = -1;
    GLint m_DirAmbientLoc = -1;
    GLint m_DirDiffuseLoc = -1;
    GLint m_DirSpecularLoc = -1;
};
} // namespace ZENDAR
