#include "engine/LightMgr.h"

#include "engine/Application.h"
#include "engine/ShaderMgr.h"
#include "engine/Utilities.h"
#include "platform/Paths.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace ZENDAR
{
int g_PointLightCount = 0;
int g_SpotLightCount = 0;

namespace
{
float ReadFloat(const tinyxml2::XMLElement* e, const char* name)
{
    const char* text = e->Attribute(name);
    if (text == nullptr)
    {
        std::printf("DIE\n");
        return 0.0f;
    }
    float value = 0.0f;
    return std::sscanf(text, "%f", &value) == 1 ? value : 0.0f;
}

glm::vec3 ReadVec(const tinyxml2::XMLElement* e, const char* x, const char* y, const char* z)
{
    const float vx = ReadFloat(e, x);
    const float vy = ReadFloat(e, y);
    return glm::vec3(vx, vy, ReadFloat(e, z));
}

std::string ReadName(const tinyxml2::XMLElement* e)
{
    const char* text = e->Attribute("LightID");
    if (text == nullptr)
    {
        std::printf("DIE\n");
        return std::string();
    }
    return text;
}

void WriteFloat(tinyxml2::XMLElement* e, const char* name, float value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.8g", value);
    e->SetAttribute(name, buffer);
}

void WriteVec(tinyxml2::XMLElement* e, const char* x, const char* y, const char* z, const glm::vec3& v)
{
    WriteFloat(e, x, v.x);
    WriteFloat(e, y, v.y);
    WriteFloat(e, z, v.z);
}

// The reader ignores element names, but the file must parse: a light name that is not an XML name (empty, with a
// blank, starting with a digit) would make the whole file unreadable, so such a light gets a neutral element name.
std::string ElementName(const std::string& lightName)
{
    const auto nameChar = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
    };
    const bool ok = !lightName.empty() &&
                    (std::isalpha(static_cast<unsigned char>(lightName[0])) || lightName[0] == '_') &&
                    std::all_of(lightName.begin(), lightName.end(), nameChar) &&
                    !(lightName.size() >= 3 && (lightName.compare(0, 3, "xml") == 0 ||
                                                lightName.compare(0, 3, "XML") == 0));
    return ok ? lightName : std::string("Light");
}

template <class L>
L* FindByName(const std::vector<std::unique_ptr<L>>& lights, const std::string& name)
{
    for (const auto& light : lights)
        if (light->m_Name == name)
            return light.get();
    return nullptr;
}

// A name that is free among the lights: the prefix and the count, or the next number that is not taken.
template <class L>
std::string FreeName(const std::vector<std::unique_ptr<L>>& lights, const std::string& prefix, int count)
{
    for (int n = count;; ++n)
    {
        const std::string name = prefix + std::to_string(n);
        if (FindByName(lights, name) == nullptr)
            return name;
    }
}

// Stores the light unless its name is taken; the first light of a name stays. Gives the stored light or null.
template <class L>
L* Store(std::vector<std::unique_ptr<L>>& lights, std::unique_ptr<L> light, int& count)
{
    if (FindByName(lights, light->m_Name) != nullptr)
    {
        std::printf("LightMgr: a light named \"%s\" is already loaded; the later one is skipped\n",
                    light->m_Name.c_str());
        return nullptr;
    }
    lights.push_back(std::move(light));
    ++count;
    return lights.back().get();
}

template <class L>
void Remove(std::vector<std::unique_ptr<L>>& lights, const std::string& name, int& count)
{
    const auto found =
        std::find_if(lights.begin(), lights.end(), [&](const std::unique_ptr<L>& l) { return l->m_Name == name; });
    if (found == lights.end() || lights.size() <= 1)
        return;
    lights.erase(found);
    --count;
}

void ReadPoint(const tinyxml2::XMLElement* e, PointLight& l)
{
    l.m_Name = ReadName(e);
    l.m_Color = ReadVec(e, "LightColorX", "LightColorY", "LightColorZ");
    l.m_Specular = ReadVec(e, "SpecularX", "SpecularY", "SpecularZ");
    l.m_Diffuse = ReadVec(e, "DiffuseX", "DiffuseY", "DiffuseZ");
    l.m_SpecularPower = ReadFloat(e, "SpecularPower");
    l.m_Position = ReadVec(e, "PosX", "PosY", "PosZ");
}

void ReadSpot(const tinyxml2::XMLElement* e, SpotLight& l)
{
    l.m_Name = ReadName(e);
    l.m_Color = ReadVec(e, "LightColorX", "LightColorY", "LightColorZ");
    l.m_Direction = ReadVec(e, "LightDirectionX", "LightDirectionY", "LightDirectionZ");
    l.m_CutOff = ReadFloat(e, "CutoffAngle");
    l.m_AmbientIntensity = ReadFloat(e, "AmbientIntensity");
    l.m_DiffuseIntensity = ReadFloat(e, "DiffuseIntensity");
    l.m_SpecularIntensity = ReadFloat(e, "SpecularIntensity");
    l.m_AttenConstant = ReadFloat(e, "AttenuationConstant");
    l.m_AttenLinear = ReadFloat(e, "AttenuationLinear");
    l.m_AttenExp = ReadFloat(e, "AttenuationExp");
    l.m_Position = ReadVec(e, "PosX", "PosY", "PosZ");
}

void ReadDirectional(const tinyxml2::XMLElement* e, DirectionalLight& l)
{
    l.m_Name = ReadName(e);
    l.m_Color = ReadVec(e, "LightColorX", "LightColorY", "LightColorZ");
    l.m_Direction = ReadVec(e, "LightDirectionX", "LightDirectionY", "LightDirectionZ");
    l.m_AmbientIntensity = ReadFloat(e, "AmbientIntensity");
    l.m_DiffuseIntensity = ReadFloat(e, "DiffuseIntensity");
    l.m_SpecularIntensity = ReadFloat(e, "SpecularIntensity");
}

tinyxml2::XMLElement* NewLightElement(tinyxml2::XMLDocument& doc, const std::string& name, int type)
{
    tinyxml2::XMLElement* e = doc.NewElement(ElementName(name).c_str());
    e->SetAttribute("LightType", type);
    e->SetAttribute("LightID", name.c_str());
    doc.InsertEndChild(e);
    return e;
}

// Leading table entries whose uniforms the program has, among the first `stored` lights: lights beyond the
// shader's arrays are not announced, so its loops never index past them.
template <class Locations>
int Announced(const std::vector<Locations>& table, size_t stored)
{
    int n = 0;
    for (size_t i = 0; i < table.size() && i < stored && table[i].lightPos != -1; ++i)
        ++n;
    return n;
}
} // namespace

PointLight* LightMgr::FindPointLight(const std::string& name) const
{
    return FindByName(m_PointLights, name);
}

SpotLight* LightMgr::FindSpotLight(const std::string& name) const
{
    return FindByName(m_SpotLights, name);
}

int LightMgr::UploadedPointLights() const
{
    return Announced(m_PointLocations, m_PointLights.size());
}

int LightMgr::UploadedSpotLights() const
{
    return Announced(m_SpotLocations, m_SpotLights.size());
}

bool LightMgr::LoadLightsFromFile(const std::string& path)
{
    std::printf("   ***   LightMgr::LoadLightsFromFile()   ***   \n");
    tinyxml2::XMLDocument doc;
    if (doc.LoadFile(PLATFORM::NativePath(path).c_str()) != tinyxml2::XML_SUCCESS)
    {
        std::printf("LightMgr: Unable to load XML file.\n");
        return false;
    }
    const tinyxml2::XMLElement* first = doc.FirstChildElement();
    if (first == nullptr)
        return false;
    std::printf("Loading Global Ambient light\n");
    m_GlobalAmbient = ReadVec(first, "AmbientX", "AmbientY", "AmbientZ");
    for (const tinyxml2::XMLElement* e = first->NextSiblingElement(); e; e = e->NextSiblingElement())
    {
        int type = 0;
        const char* typeText = e->Attribute("LightType");
        if (typeText == nullptr)
            std::printf("DIE\n");
        else if (std::sscanf(typeText, "%d", &type) != 1)
            type = 0;
        if (type == 0)
        {
            auto light = std::make_unique<PointLight>();
            ReadPoint(e, *light);
            light->RefreshBV();
            Store(m_PointLights, std::move(light), g_PointLightCount);
        }
        else if (type == 1)
        {
            auto light = std::make_unique<SpotLight>();
            ReadSpot(e, *light);
            light->RefreshBV();
            Store(m_SpotLights, std::move(light), g_SpotLightCount);
        }
        else if (type == 2)
        {
            auto light = std::make_unique<DirectionalLight>();
            ReadDirectional(e, *light);
            m_DirectionalLight = std::move(light);
        }
    }
    m_PointLocations.clear();
    m_SpotLocations.clear();
    GetUniformLocations();
    std::printf("Lights loaded successfully.\n");
    m_LightsLoaded = true;
    return true;
}

void LightMgr::GetUniformLocations()
{
    const GLuint program = ShaderMgr::Instance().MainProgramName();
    const auto loc = [program](const std::string& name) {
        return program == 0 ? -1 : glGetUniformLocation(program, name.c_str());
    };
    m_CamPosLoc = loc("camPos");
    m_AmbientLoc = loc("ambient");
    m_NumPointLightsLoc = loc("numPointLights");
    m_NumSpotLightsLoc = loc("numSpotLights");
    m_PointLocations.clear();
    for (size_t i = 0; i < m_PointLights.size(); ++i)
    {
        const std::string p = "pointLight[" + std::to_string(i) + "].";
        m_PointLocations.push_back({loc(p + "lightPos"), loc(p + "specularShininess"), loc(p + "specular"),
                                    loc(p + "diffuse"), loc(p + "lightColor"), loc(p + "lightType")});
    }
    m_SpotLocations.clear();
    for (size_t i = 0; i < m_SpotLights.size(); ++i)
    {
        const std::string s = "spotLight[" + std::to_string(i) + "].";
        m_SpotLocations.push_back({loc(s + "lightPos"), loc(s + "lightColor"), loc(s + "lightType"),
                                   loc(s + "ambientIntensity"), loc(s + "diffuseIntensity"),
                                   loc(s + "specularIntensity"), loc(s + "spotDirection"), loc(s + "cutOff"),
                                   loc(s + "Atten.constant"), loc(s + "Atten.linear"), loc(s + "Atten.exp")});
    }
    m_DirColorLoc = loc("directionalLight.lightColor");
    m_DirTypeLoc = loc("directionalLight.lightType");
    m_DirDirectionLoc = loc("directionalLight.lightDirection");
    m_DirAmbientLoc = loc("directionalLight.ambientIntensity");
    m_DirDiffuseLoc = loc("directionalLight.diffuseIntensity");
    m_DirSpecularLoc = loc("directionalLight.specularIntensity");
}

void LightMgr::Update(const glm::vec3& viewerPosition)
{
    const bool editor = Application::Instance().m_EditorMode;
    const GLuint main = ShaderMgr::Instance().MainProgramName();
    if (m_LightsLoaded && main != 0)
    {
        // Uniforms go to the current program: make sure it is the main one, then give the caller back its own.
        GLint previous = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &previous);
        glUseProgram(main);
        const int points = UploadedPointLights();
        const int spots = UploadedSpotLights();
        glUniform3fv(m_CamPosLoc, 1, &viewerPosition.x);
        glUniform3fv(m_AmbientLoc, 1, &m_GlobalAmbient.x);
        glUniform1i(m_NumPointLightsLoc, points);
        glUniform1i(m_NumSpotLightsLoc, spots);
        for (int i = 0; i < points; ++i)
        {
            const PointLight& l = *m_PointLights[size_t(i)];
            const PointLightLocations& at = m_PointLocations[size_t(i)];
            glUniform1i(at.lightType, l.m_Type);
            glUniform3fv(at.diffuse, 1, &l.m_Diffuse.x);
            glUniform3fv(at.lightPos, 1, &l.m_Position.x);
            glUniform3fv(at.lightColor, 1, &l.m_Color.x);
            glUniform3fv(at.specular, 1, &l.m_Specular.x);
            glUniform1f(at.specularShininess, l.m_SpecularPower);
        }
        for (int i = 0; i < spots; ++i)
        {
            const SpotLight& l = *m_SpotLights[size_t(i)];
            const SpotLightLocations& at = m_SpotLocations[size_t(i)];
            glUniform1i(at.lightType, l.m_Type);
            glUniform3fv(at.lightPos, 1, &l.m_Position.x);
            glUniform3fv(at.lightColor, 1, &l.m_Color.x);
            glUniform3fv(at.spotDirection, 1, &l.m_Direction.x);
            glUniform1f(at.ambientIntensity, l.m_AmbientIntensity);
            glUniform1f(at.diffuseIntensity, l.m_DiffuseIntensity);
            glUniform1f(at.specularIntensity, l.m_SpecularIntensity);
            glUniform1f(at.cutOff, l.m_CutOff);
            glUniform1f(at.attenConstant, l.m_AttenConstant);
            glUniform1f(at.attenLinear, l.m_AttenLinear);
            glUniform1f(at.attenExp, l.m_AttenExp);
        }
        if (m_DirectionalLight)
        {
            const DirectionalLight& l = *m_DirectionalLight;
            glUniform1i(m_DirTypeLoc, l.m_Type);
            glUniform3fv(m_DirColorLoc, 1, &l.m_Color.x);
            glUniform3fv(m_DirDirectionLoc, 1, &l.m_Direction.x);
            glUniform1f(m_DirAmbientLoc, l.m_AmbientIntensity);
            glUniform1f(m_DirDiffuseLoc, l.m_DiffuseIntensity);
            glUniform1f(m_DirSpecularLoc, l.m_SpecularIntensity);
        }
        glUseProgram(GLuint(previous));
    }
    if (!editor)
        return;
    for (const auto& l : m_PointLights)
        l->DrawDebug();
    for (const auto& l : m_SpotLights)
        l->DrawDebug();
    glEnable(GL_DEPTH_TEST);
    glUseProgram(main);
}

PointLight* LightMgr::CreatePointLight(const glm::vec3& position, const glm::vec3& colour, const glm::vec3& specular,
                                       const glm::vec3& diffuse, float specularPower, const std::string& prefix)
{
    auto light = std::make_unique<PointLight>();
    light->m_Name = FreeName(m_PointLights, prefix, g_PointLightCount);
    light->m_Position = position;
    light->m_Color = colour;
    light->m_Specular = specular;
    light->m_Diffuse = diffuse;
    light->m_SpecularPower = specularPower;
    light->RefreshBV();
    PointLight* stored = Store(m_PointLights, std::move(light), g_PointLightCount);
    m_LightsLoaded = true;
    std::printf("Created new Point Light!\n");
    return stored;
}

SpotLight* LightMgr::CreateSpotLight(const glm::vec3& position, const glm::vec3& colour, const glm::vec3& direction,
                                     float cutOffDegrees, float ambientIntensity, float diffuseIntensity,
                                     float specularIntensity, float attenConstant, float attenLinear, float attenExp,
                                     const std::string& prefix)
{
    auto light = std::make_unique<SpotLight>();
    light->m_Name = FreeName(m_SpotLights, prefix, g_SpotLightCount);
    light->m_Position = position;
    light->m_Color = colour;
    light->m_Direction = direction;
    light->m_CutOff = std::cos(cutOffDegrees * 0.017453292f);
    light->m_AmbientIntensity = ambientIntensity;
    light->m_DiffuseIntensity = diffuseIntensity;
    light->m_SpecularIntensity = specularIntensity;
    light->m_AttenConstant = attenConstant;
    light->m_AttenLinear = attenLinear;
    light->m_AttenExp = attenExp;
    light->RefreshBV();
    SpotLight* stored = Store(m_SpotLights, std::move(light), g_SpotLightCount);
    m_LightsLoaded = true;
    std::printf("Created new Spot Light!\n");
    return stored;
}

void LightMgr::RemovePointLight(const std::string& name)
{
    Remove(m_PointLights, name, g_PointLightCount);
}

void LightMgr::RemoveSpotLight(const std::string& name)
{
    Remove(m_SpotLights, name, g_SpotLightCount);
}

void LightMgr::DeleteAllLight()
{
    std::printf("   ***   LightMgr::DeleteAllLight()   ***   \n");
    g_PointLightCount -= int(m_PointLights.size());
    g_SpotLightCount -= int(m_SpotLights.size());
    m_PointLights.clear();
    m_SpotLights.clear();
}

bool LightMgr::SaveLightsToFile(const std::string& path) const
{
    tinyxml2::XMLDocument doc;
    tinyxml2::XMLElement* ambient = doc.NewElement("Global_Ambient");
    WriteVec(ambient, "AmbientX", "AmbientY", "AmbientZ", m_GlobalAmbient);
    doc.InsertEndChild(ambient);
    for (const auto& l : m_PointLights)
    {
        tinyxml2::XMLElement* e = NewLightElement(doc, l->m_Name, l->m_Type);
        WriteVec(e, "LightColorX", "LightColorY", "LightColorZ", l->m_Color);
        WriteVec(e, "SpecularX", "SpecularY", "SpecularZ", l->m_Specular);
        WriteVec(e, "DiffuseX", "DiffuseY", "DiffuseZ", l->m_Diffuse);
        WriteFloat(e, "SpecularPower", l->m_SpecularPower);
        WriteVec(e, "PosX", "PosY", "PosZ", l->m_Position);
    }
    for (const auto& l : m_SpotLights)
    {
        tinyxml2::XMLElement* e = NewLightElement(doc, l->m_Name, l->m_Type);
        WriteVec(e, "LightColorX", "LightColorY", "LightColorZ", l->m_Color);
        WriteVec(e, "LightDirectionX", "LightDirectionY", "LightDirectionZ", l->m_Direction);
        WriteFloat(e, "CutoffAngle", l->m_CutOff);
        WriteFloat(e, "AmbientIntensity", l->m_AmbientIntensity);
        WriteFloat(e, "DiffuseIntensity", l->m_DiffuseIntensity);
        WriteFloat(e, "SpecularIntensity", l->m_SpecularIntensity);
        WriteFloat(e, "AttenuationConstant", l->m_AttenConstant);
        WriteFloat(e, "AttenuationLinear", l->m_AttenLinear);
        WriteFloat(e, "AttenuationExp", l->m_AttenExp);
        WriteVec(e, "PosX", "PosY", "PosZ", l->m_Position);
    }
    if (m_DirectionalLight)
    {
        const DirectionalLight& l = *m_DirectionalLight;
        tinyxml2::XMLElement* e = NewLightElement(doc, l.m_Name, l.m_Type);
        WriteVec(e, "LightColorX", "LightColorY", "LightColorZ", l.m_Color);
        WriteVec(e, "LightDirectionX", "LightDirectionY", "LightDirectionZ", l.m_Direction);
        WriteFloat(e, "AmbientIntensity", l.m_AmbientIntensity);
        WriteFloat(e, "DiffuseIntensity", l.m_DiffuseIntensity);
        WriteFloat(e, "SpecularIntensity", l.m_SpecularIntensity);
    }
    const std::string target = PLATFORM::NativePath(path);
    const std::string temporary = target + ".new";
    if (doc.SaveFile(temporary.c_str()) != tinyxml2::XML_SUCCESS || std::rename(temporary.c_str(), target.c_str()) != 0)
    {
        std::remove(temporary.c_str());
        std::printf("LightMgr: Unable to save the lights to %s\n", path.c_str());
        return false;
    }
    return true;
}
} // namespace ZENDAR
