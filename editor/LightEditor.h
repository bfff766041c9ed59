// The light editor: the "Light Manager Controls" bar at the window's right edge, which edits the level's lights
// (the global ambient, every point and spot light and the directional light), creates point and spot lights, removes
// them and puts the editor camera before one.
//
// Its rows are bound to the light records themselves, so the bar never outlives the records it shows: it is built
// again after every creation and removal, deleted when the level is freed and when editor mode ends, and built
// afresh by the next editor frame.
#pragma once

#include "platform/TweakBar.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace ZENDAR
{
class PointLight;
class SpotLight;

class LightEditor
{
public:
    static LightEditor& Instance();

    LightEditor(const LightEditor&) = delete;
    LightEditor& operator=(const LightEditor&) = delete;

    // From the editor's key handling, every frame in editor mode: the bar is built when it is not there, kept at
    // the window's right edge, and a light kind picked in "Choose Light" is made.
    void Update();
    void Place();
    // Deletes the bar when it exists and builds it again from the lights as they are now.
    void Rebuild();
    void BuildBar();
    // Deletes the bar (nothing when there is none).
    void DeleteBar();

    void AddPointLight(const glm::vec3& position, const std::string& kind);
    void AddSpotLight(const glm::vec3& position, const std::string& kind);

    static void TW_CALL OnRemoveAllLights(void* unused);
    static void TW_CALL OnToggleShowAll(void* pointLight);
    static void TW_CALL OnTeleportToLight(void* pointLight);
    static void TW_CALL OnTeleportToSpotLight(void* spotLight);
    static void TW_CALL OnRemoveLight(void* pointLight);
    static void TW_CALL OnRemoveSpotLight(void* spotLight);

    TwBar* m_Bar = nullptr;
    TwType m_LightTypeEnum = 0;
    int m_LightTypeChoice = 0; // 0 None, 1 Point Light, 2 Spot Light
    int m_X = 0;
    int m_Y = 0;
    int m_Width = 260;
    int m_Height = 400;
    glm::vec3 m_NewPosition{0.0f};
    std::string m_Name = "Light Manager Controls";

    // One per point light, by its place in the light manager's list: its colour rows are open.
    static std::vector<bool> s_OpenFlags;

private:
    LightEditor() = default;
    ~LightEditor() = default;
};
} // namespace ZENDAR
