/*
 * Builds one tweak bar over the light manager's records and turns its rows and buttons into edits
 * of them. Field rows read and write a record directly through get/set callbacks, while creating
 * or removing a light changes the manager's lists and then rebuilds the whole bar, because the
 * rows hold raw record addresses. Update drives this from the frame loop: it builds a missing bar,
 * places it again when the window width changes and carries out a light kind picked in the enum
 * row. The button callbacks are static and reach the editor through its single instance.
 */
#include "editor/LightEditor.h"

#include "editor/EditorControls.h"
#include "editor/LevelEditor.h"
#include "editor/TweakBarMgr.h"
#include "engine/GLUTWindow.h"
#include "engine/LightMgr.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace ZENDAR
{
std::vector<bool> LightEditor::s_OpenFlags;

namespace
{
// Radians in one degree: multiplying turns degrees into radians, dividing turns radians back into
// degrees.
constexpr float kDegree = 0.017453292f;

// The rows' get/set pairs: each copies one field between the panel's value and the light record given as client
// data. Fields of MarkedLight are reached through a MarkedLight pointer, the others through their own class's.
template <typename L, glm::vec3 L::*Field>
void TW_CALL SetVector(const void* value, void* light)
{
    // Colour and direction rows both pass three consecutive floats, so one setter serves both row
    // types.
    const float* v = static_cast<const float*>(value);
    static_cast<L*>(light)->*Field = glm::vec3(v[0], v[1], v[2]);
}

// The field is a template argument, so each field gets a plain function of its own. The library
// takes bare function pointers, which could not carry the field as a captured value.
template <typename L, glm::vec3 L::*Field>
void TW_CALL GetVector(void* value, void* light)
{
    const glm::vec3& field = static_cast<const L*>(light)->*Field;
    float* v = static_cast<float*>(value);
    v[0] = field.x;
    v[1] = field.y;
    v[2] = field.z;
}

template <typename L, float L::*Field>
void TW_CALL SetScalar(const void* value, void* light)
{
    static_cast<L*>(light)->*Field = *static_cast<const float*>(value);
}

template <typename L, float L::*Field>
void TW_CALL GetScalar(void* value, void* light)
{
    *static_cast<float*>(value) = static_cast<const L*>(light)->*Field;
}

// The picking body goes with the light, so the marker is picked where it is drawn.
void TW_CALL SetPosition(const void* value, void* light)
{
    SetVector<MarkedLight, &MarkedLight::m_Position>(value, light);
    static_cast<MarkedLight*>(light)->RefreshBV();
}

// The cut-off is stored as the cosine of the cone's half angle and shown as the angle in degrees.
void TW_CALL SetCutOff(const void* value, void* light)
{
    // An angle of 60 is stored as 0.5. A cosine does not tell 345 from 15, so a typed 345 reads
    // back as 15.
    static_cast<SpotLight*>(light)->m_CutOff = std::cos(*static_cast<const float*>(value) * kDegree);
}

void TW_CALL GetCutOff(void* value, void* light)
{
    // A file may hold a cosine a rounding step outside [-1, 1], whose arc cosine is not a number.
    const float cosine = std::clamp(static_cast<const SpotLight*>(light)->m_CutOff, -1.0f, 1.0f);
    *static_cast<float*>(value) = std::acos(cosine) / kDegree;
}

// The same pointer goes to both callbacks as void*, which loses its type. It must therefore be
// passed as exactly the class that `set` and `get` cast it back to.
void AddVector(TwBar* bar, const std::string& name, TwType type, TwSetVarCallback set, TwGetVarCallback get,
               void* light)
{
    TwAddVarCB(bar, name.c_str(), type, set, get, light, nullptr);
}

void AddScalar(TwBar* bar, const std::string& name, TwSetVarCallback set, TwGetVarCallback get, void* light)
{
    TwAddVarCB(bar, name.c_str(), TW_TYPE_FLOAT, set, get, light, nullptr);
}

// Every light's rows end with a separator. A bar's row names are unique, separators' too, so each kind names its
// own: a repeated name would be refused and leave that light's rows running into the next light's.
void AddPointLightRows(TwBar* bar, PointLight& light, int i)
{
    // The index keeps the row names of two lights apart. OnToggleShowAll composes the same names
    // from the light's place in the list, so a label changed here must change there too.
    const std::string n = std::to_string(i);
    // Converts to the base class while the type is still known. Rows whose callbacks cast to
    // MarkedLight* get this pointer, rows that cast to PointLight* get &light.
    MarkedLight* marked = &light;
    TwAddButton(bar, ("Toggle Show/Hide All " + light.m_Name).c_str(), LightEditor::OnToggleShowAll, &light, nullptr);
    AddVector(bar, "Diffuse " + n, TW_TYPE_COLOR3F, SetVector<PointLight, &PointLight::m_Diffuse>,
              GetVector<PointLight, &PointLight::m_Diffuse>, &light);
    AddVector(bar, "Specular " + n, TW_TYPE_COLOR3F, SetVector<PointLight, &PointLight::m_Specular>,
              GetVector<PointLight, &PointLight::m_Specular>, &light);
    AddVector(bar, "PointLight Color " + n, TW_TYPE_COLOR3F, SetVector<MarkedLight, &MarkedLight::m_Color>,
              GetVector<MarkedLight, &MarkedLight::m_Color>, marked);
    // Uses SetPosition instead of the plain vector setter, so that every edit also refreshes the
    // picking body.
    AddVector(bar, "PointLight Position " + n, TW_TYPE_DIR3F, SetPosition,
              GetVector<MarkedLight, &MarkedLight::m_Position>, marked);
    AddScalar(bar, "Specular Power " + n, SetScalar<PointLight, &PointLight::m_SpecularPower>,
              GetScalar<PointLight, &PointLight::m_SpecularPower>, &light);
    TwAddButton(bar, ("Teleport to PointLight " + n).c_str(), LightEditor::OnTeleportToLight, &light, nullptr);
    TwAddButton(bar, ("Remove PointLight " + n).c_str(), LightEditor::OnRemoveLight, &light, nullptr);
    TwAddSeparator(bar, ("Separator " + n).c_str(), nullptr);
}

void AddSpotLightRows(TwBar* bar, SpotLight& light, int j)
{
    // Spot lights are numbered from 0 again, so their labels must differ from the point lights' in
    // the text itself: "Specular Intensity 0" here, "Specular Power 0" there.
    const std::string n = std::to_string(j);
    MarkedLight* marked = &light;
    AddVector(bar, "SpotLight Color " + n, TW_TYPE_COLOR3F, SetVector<MarkedLight, &MarkedLight::m_Color>,
              GetVector<MarkedLight, &MarkedLight::m_Color>, marked);
    AddVector(bar, "SpotLight Direction " + n, TW_TYPE_DIR3F, SetVector<SpotLight, &SpotLight::m_Direction>,
              GetVector<SpotLight, &SpotLight::m_Direction>, &light);
    AddVector(bar, "SpotLight Position " + n, TW_TYPE_DIR3F, SetPosition,
              GetVector<MarkedLight, &MarkedLight::m_Position>, marked);
    // The row shows degrees while the record holds a cosine, hence the converting pair instead of
    // SetScalar and GetScalar.
    AddScalar(bar, "Cutoff Angle " + n, SetCutOff, GetCutOff, &light);
    AddScalar(bar, "Ambient Intensity " + n, SetScalar<SpotLight, &SpotLight::m_AmbientIntensity>,
              GetScalar<SpotLight, &SpotLight::m_AmbientIntensity>, &light);
    AddScalar(bar, "Diffuse Intensity " + n, SetScalar<SpotLight, &SpotLight::m_DiffuseIntensity>,
              GetScalar<SpotLight, &SpotLight::m_DiffuseIntensity>, &light);
    AddScalar(bar, "Specular Intensity " + n, SetScalar<SpotLight, &SpotLight::m_SpecularIntensity>,
              GetScalar<SpotLight, &SpotLight::m_SpecularIntensity>, &light);
    AddScalar(bar, "Atten Constant " + n, SetScalar<SpotLight, &SpotLight::m_AttenConstant>,
              GetScalar<SpotLight, &SpotLight::m_AttenConstant>, &light);
    AddScalar(bar, "Atten Linear " + n, SetScalar<SpotLight, &SpotLight::m_AttenLinear>,
              GetScalar<SpotLight, &SpotLight::m_AttenLinear>, &light);
    AddScalar(bar, "Atten Exp " + n, SetScalar<SpotLight, &SpotLight::m_AttenExp>,
              GetScalar<SpotLight, &SpotLight::m_AttenExp>, &light);
    TwAddButton(bar, ("Teleport to Spotight " + n).c_str(), LightEditor::OnTeleportToSpotLight, &light, nullptr);
    TwAddButton(bar, ("Remove SpotLight " + n).c_str(), LightEditor::OnRemoveSpotLight, &light, nullptr);
    TwAddSeparator(bar, ("SpotLight Separator " + n).c_str(), nullptr);
}

// The directional light has no remove button: removing it by name would remove a spot light that happens to share
// its name, and a level without one would keep lighting with the last values its shader was given.
void AddDirectionalLightRows(TwBar* bar, DirectionalLight& light)
{
    // There is at most one directional light, so its rows carry no number; "Ambient Intensity "
    // still differs from a spot light's "Ambient Intensity 0".
    AddVector(bar, "DirectionalLight Color ", TW_TYPE_COLOR3F,
              SetVector<DirectionalLight, &DirectionalLight::m_Color>,
              GetVector<DirectionalLight, &DirectionalLight::m_Color>, &light);
    AddVector(bar, "DirectionalLight Direction ", TW_TYPE_DIR3F,
              SetVector<DirectionalLight, &DirectionalLight::m_Direction>,
              GetVector<DirectionalLight, &DirectionalLight::m_Direction>, &light);
    AddScalar(bar, "Ambient Intensity ", SetScalar<DirectionalLight, &DirectionalLight::m_AmbientIntensity>,
              GetScalar<DirectionalLight, &DirectionalLight::m_AmbientIntensity>, &light);
    AddScalar(bar, "Diffuse Intensity ", SetScalar<DirectionalLight, &DirectionalLight::m_DiffuseIntensity>,
              GetScalar<DirectionalLight, &DirectionalLight::m_DiffuseIntensity>, &light);
    AddScalar(bar, "Specular Intensity ", SetScalar<DirectionalLight, &DirectionalLight::m_SpecularIntensity>,
              GetScalar<DirectionalLight, &DirectionalLight::m_SpecularIntensity>, &light);
    TwAddSeparator(bar, "DirectionalLight Separator", nullptr);
}

// Asks, and on Yes removes the light through `remove` and builds the bar again.
template <typename L>
void ConfirmAndRemove(L* light, void (LightMgr::*remove)(const std::string&))
{
    if (light == nullptr)
        return;
    // The name is taken first: the removal destroys the record.
    const std::string name = light->m_Name;
    const std::string text = "Confirm delete light: '" + name + "' ?";
    if (MessageBoxA(nullptr, text.c_str(), "Delete Light", MB_YESNOCANCEL) != IDYES)
        return;
    (LightMgr::Instance().*remove)(name);
    // This deletes the bar whose button is being pressed along with the rows bound to the
    // destroyed record, so neither `light` nor an old row may be used from here on.
    LightEditor::Instance().Rebuild();
}

// Takes the base class so that one function serves both kinds. The callers first cast the client
// data to the light's own class and let the conversion to MarkedLight adjust the pointer.
void TeleportTo(const MarkedLight* light)
{
    if (light == nullptr)
        return;
    TweakBarMgr::Instance().Clear();
    EditorControls::GetInstance()->FocusCameraOn(light->m_Position);
}
} // namespace

LightEditor& LightEditor::Instance()
{
    static LightEditor editor;
    return editor;
}

void LightEditor::Update()
{
    // The bar belongs to editor mode; the particle editor runs the editor's keys without it.
    if (m_Bar == nullptr && LevelEditor::Instance().m_EditorMode)
        Rebuild();
    // m_X and m_Y hold the place last sent to the library, so the bar is moved only when the
    // window's width has changed since. A 1280 wide window gives 1280 - 260 - 10 = 1010. Dragging
    // the bar does not change these members, so a dragged bar stays put until then.
    if (m_X != GLUTWindow::Instance().m_WinWidth - m_Width - 10 || m_Y != 150)
        Place();
    // The enum row writes the choice straight into the member. It is taken and reset before it is
    // acted on, so one pick makes one light and the row returns to None.
    const int choice = m_LightTypeChoice;
    m_LightTypeChoice = 0;
    if (choice == 1)
        AddPointLight(m_NewPosition, "PointLight");
    else if (choice == 2)
        AddSpotLight(m_NewPosition, "SpotLight");
}

void LightEditor::Place()
{
    // The members are updated along with the bar, because Update compares them with the window and
    // would otherwise place the bar again every frame.
    m_Y = 150;
    m_X = GLUTWindow::Instance().m_WinWidth - m_Width - 10;
    const std::string define = " '" + m_Name + "' size = '" + std::to_string(m_Width) + " " +
                               std::to_string(m_Height) + "' " + " position='" + std::to_string(m_X) + " " +
                               std::to_string(m_Y) + "' ";
    TwDefine(define.c_str());
}

void LightEditor::Rebuild()
{
    // The old bar goes first: its rows may point at removed lights, and the new bar takes the same
    // name.
    DeleteBar();
    m_Bar = TwNewBar(m_Name.c_str());
    // m_Bar stays null here, so Update tries again on the next frame in editor mode.
    if (m_Bar == nullptr)
        return;
    Place();
    BuildBar();
}

void LightEditor::DeleteBar()
{
    if (m_Bar != nullptr)
        TwDeleteBar(m_Bar);
    // Null marks the bar as missing: a second call does nothing, and Update builds a new bar while
    // editor mode is on.
    m_Bar = nullptr;
}

void LightEditor::BuildBar()
{
    LightMgr& lights = LightMgr::Instance();
    // Each rebuild, and so each creation or removal of a light, returns the typed position to the
    // origin.
    m_NewPosition = glm::vec3(0.0f);
    TwAddVarRW(m_Bar, "Set New Position", TW_TYPE_DIR3F, &m_NewPosition, nullptr);
    TwAddVarRW(m_Bar, "Global Ambient", TW_TYPE_COLOR3F, &lights.m_GlobalAmbient, nullptr);
    // The library numbers these labels from 0 in the order written, which gives the values 1 and 2
    // that Update tests. Reordering them would create the wrong kind of light.
    m_LightTypeEnum = TwDefineEnumFromString("LightType", "None, Point Light, Spot Light");
    TwAddVarRW(m_Bar, "Choose Light", m_LightTypeEnum, &m_LightTypeChoice, "");
    TwAddButton(m_Bar, "Remove All Light", OnRemoveAllLights, nullptr, nullptr);
    TwAddSeparator(m_Bar, "New Position Separator", nullptr);

    // The size covers all kinds of light and so every point light index that OnToggleShowAll uses.
    // Resizing keeps the flags already there and starts new ones as false.
    s_OpenFlags.resize(lights.m_PointLights.size() + lights.m_SpotLights.size() + 1, false);
    // The rows receive the address of the record behind each smart pointer, not of its slot in the
    // list.
    for (size_t i = 0; i < lights.m_PointLights.size(); ++i)
        AddPointLightRows(m_Bar, *lights.m_PointLights[i], static_cast<int>(i));
    for (size_t j = 0; j < lights.m_SpotLights.size(); ++j)
        AddSpotLightRows(m_Bar, *lights.m_SpotLights[j], static_cast<int>(j));
    if (lights.m_DirectionalLight)
        AddDirectionalLightRows(m_Bar, *lights.m_DirectionalLight);
}

void LightEditor::AddPointLight(const glm::vec3& position, const std::string& kind)
{
    // `position` may refer to m_NewPosition, which the rebuild sets to the origin, so the light
    // must be created before Rebuild runs.
    LightMgr::Instance().CreatePointLight(position, glm::vec3(0.1f), glm::vec3(0.1f), glm::vec3(0.5f, 0.5f, 1.0f),
                                          10.0f, kind + "_");
    Rebuild();
}

void LightEditor::AddSpotLight(const glm::vec3& position, const std::string& kind)
{
    // 345 degrees has the cosine of 15, which is what the light keeps.
    LightMgr::Instance().CreateSpotLight(position, glm::vec3(0.1f), glm::vec3(0.0f, -1.0f, 0.0f), 345.0f, 0.0f, 0.9f,
                                         0.0f, 1.0f, 0.1f, 0.1f, kind + "_");
    Rebuild();
}

void LightEditor::OnRemoveAllLights(void*)
{
    if (MessageBoxA(nullptr, "Confirm delete all lights?", "Delete All Lights", MB_YESNOCANCEL) != IDYES)
        return;
    LightMgr::Instance().DeleteAllLight();
    // The rows still point at the deleted lights until the bar is built again.
    Instance().Rebuild();
}

void LightEditor::OnToggleShowAll(void* pointLight)
{
    // The client data is only compared as an address and not read through, so a pointer that
    // matches no listed light simply ends the call.
    const auto& lights = LightMgr::Instance().m_PointLights;
    const auto found = std::find_if(lights.begin(), lights.end(),
                                    [pointLight](const auto& light) { return light.get() == pointLight; });
    if (found == lights.end())
        return;
    // The place in the list is also the number that AddPointLightRows put into the row names.
    const size_t k = static_cast<size_t>(std::distance(lights.begin(), found));
    if (k >= s_OpenFlags.size())
        s_OpenFlags.resize(k + 1, false);
    // Composes definitions such as 'Light Manager Controls'/'Diffuse 2' opened = true for the
    // light at place 2.
    const std::string prefix = "'" + Instance().m_Name + "'/'";
    const char* opened = s_OpenFlags[k] ? "' opened = false" : "' opened = true";
    for (const char* label : {"Diffuse ", "Specular ", "PointLight Color ", "Specular Power ", "PointLight Position "})
        TwDefine((prefix + label + std::to_string(k) + opened).c_str());
    s_OpenFlags[k] = !s_OpenFlags[k];
}

void LightEditor::OnTeleportToLight(void* pointLight)
{
    // The button was given a PointLight*, so the void* must become that again before it converts
    // to the base class.
    TeleportTo(static_cast<PointLight*>(pointLight));
}

void LightEditor::OnTeleportToSpotLight(void* spotLight)
{
    TeleportTo(static_cast<SpotLight*>(spotLight));
}

void LightEditor::OnRemoveLight(void* pointLight)
{
    ConfirmAndRemove(static_cast<PointLight*>(pointLight), &LightMgr::RemovePointLight);
}

void LightEditor::OnRemoveSpotLight(void* spotLight)
{
    ConfirmAndRemove(static_cast<SpotLight*>(spotLight), &LightMgr::RemoveSpotLight);
}
} // namespace ZENDAR
