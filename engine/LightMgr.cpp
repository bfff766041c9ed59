#include "engine/LightMgr.h"

#include "engine/Application.h"
#include "engine/AttributeReader.h"
#include "engine/ShaderMgr.h"
#include "engine/Utilities.h"
#include "platform/AtomicFile.h"
#include "platform/DataFile.h"
#include "platform/Paths.h"
#include "platform/XmlFile.h"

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
// Every value attribute of a light kind, in the file's order, which the reader and the writer both follow. A vector
// is the three attributes name + "X", "Y" and "Z".
template <class L>
struct LightField
{
    const char* name;
    glm::vec3 L::*vector;
    float L::*scalar;
};

template <class L>
LightField<L> Vector(const char* name, glm::vec3 L::*member)
{
    return {name, member, nullptr};
}

template <class L>
LightField<L> Scalar(const char* name, float L::*member)
{
    return {name, nullptr, member};
}

const std::vector<LightField<PointLight>>& PointFields()
{
    static const std::vector<LightField<PointLight>> fields = {
        Vector<PointLight>("LightColor", &PointLight::m_Color),
        Vector<PointLight>("Specular", &PointLight::m_Specular),
        Vector<PointLight>("Diffuse", &PointLight::m_Diffuse),
        Scalar<PointLight>("SpecularPower", &PointLight::m_SpecularPower),
        Vector<PointLight>("Pos", &PointLight::m_Position),
    };
    return fields;
}

const std::vector<LightField<SpotLight>>& SpotFields()
{
    static const std::vector<LightField<SpotLight>> fields = {
        Vector<SpotLight>("LightColor", &SpotLight::m_Color),
        Vector<SpotLight>("LightDirection", &SpotLight::m_Direction),
        Scalar<SpotLight>("CutoffAngle", &SpotLight::m_CutOff), // the cosine, as stored
        Scalar<SpotLight>("AmbientIntensity", &SpotLight::m_AmbientIntensity),
        Scalar<SpotLight>("DiffuseIntensity", &SpotLight::m_DiffuseIntensity),
        Scalar<SpotLight>("SpecularIntensity", &SpotLight::m_SpecularIntensity),
        Scalar<SpotLight>("AttenuationConstant", &SpotLight::m_AttenConstant),
        Scalar<SpotLight>("AttenuationLinear", &SpotLight::m_AttenLinear),
        Scalar<SpotLight>("AttenuationExp", &SpotLight::m_AttenExp),
        Vector<SpotLight>("Pos", &SpotLight::m_Position),
    };
    return fields;
}

const std::vector<LightField<DirectionalLight>>& DirectionalFields()
{
    static const std::vector<LightField<DirectionalLight>> fields = {
        Vector<DirectionalLight>("LightColor", &DirectionalLight::m_Color),
        Vector<DirectionalLight>("LightDirection", &DirectionalLight::m_Direction),
        Scalar<DirectionalLight>("AmbientIntensity", &DirectionalLight::m_AmbientIntensity),
        Scalar<DirectionalLight>("DiffuseIntensity", &DirectionalLight::m_DiffuseIntensity),
        Scalar<DirectionalLight>("SpecularIntensity", &DirectionalLight::m_SpecularIntensity),
    };
    return fields;
}

// "LightID", then the fields; a missing or unusable value reads as 0 (reported by the reader).
template <class L>
void ReadLight(const tinyxml2::XMLElement* e, const std::vector<LightField<L>>& fields, L& light)
{
    const AttributeReader read(e);
    light.m_Name = read.Text("LightID");
    for (const LightField<L>& field : fields)
    {
        if (field.vector)
            light.*field.vector = read.Vec3(field.name);
        else
            light.*field.scalar = read.Float(field.name);
    }
}

void WriteFloat(tinyxml2::XMLElement* e, const std::string& name, float value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.8g", value);
    e->SetAttribute(name.c_str(), buffer);
}

void WriteVec(tinyxml2::XMLElement* e, const std::string& prefix, const glm::vec3& v)
{
    WriteFloat(e, prefix + "X", v.x);
    WriteFloat(e, prefix + "Y", v.y);
    WriteFloat(e, prefix + "Z", v.z);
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

// "LightType", "LightID", then the fields, as one top-level element.
template <class L>
void WriteLight(tinyxml2::XMLDocument& doc, const std::vector<LightField<L>>& fields, const L& light)
{
    tinyxml2::XMLElement* e = doc.NewElement(ElementName(light.m_Name).c_str());
    e->SetAttribute("LightType", light.m_Type);
    e->SetAttribute("LightID", light.m_Name.c_str());
    for (const LightField<L>& field : fields)
    {
        if (field.vector)
            WriteVec(e, field.name, light.*field.vector);
        else
            WriteFloat(e, field.name, light.*field.scalar);
    }
    doc.InsertEndChild(e);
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

int LightMgr::SharedShininessSquarings(int points) const
{
    const int count = std::min(points, int(m_PointLights.size()));
    if (count == 0)
        return 0;
    const float shininess = m_PointLights[0]->m_SpecularPower;
    for (int i = 1; i < count; ++i)
        if (m_PointLights[size_t(i)]->m_SpecularPower != shininess)
            return -1;
    return ShaderMgr::ShininessSquarings(shininess);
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
    std::string text;
    const PLATFORM::DataFileStatus status = PLATFORM::ReadDataFile(path, text);
    if (status != PLATFORM::DataFileStatus::Ok)
    {
        std::printf("LightMgr: Unable to load XML file. %s: %s\n", path.c_str(), PLATFORM::XmlFault(status).c_str());
        return false;
    }
    return LoadLightsFromText(text, path);
}

bool LightMgr::LoadLightsFromText(const std::string& text, const std::string& path)
{
    m_LightsSkipped = 0;
    tinyxml2::XMLDocument doc;
    if (!PLATFORM::ParseXmlText(doc, text, path))
    {
        std::printf("LightMgr: Unable to load XML file. %s: %s\n", path.c_str(),
                    PLATFORM::XmlFault(doc, text).c_str());
        return false;
    }
    const ScopedDocumentName name(doc, path);
    const tinyxml2::XMLElement* first = doc.FirstChildElement();
    if (first == nullptr)
    {
        std::printf("LightMgr: %s holds no element, not even the global ambient; no light is loaded.\n",
                    path.c_str());
        return false;
    }
    std::printf("Loading Global Ambient light\n");
    m_GlobalAmbient = AttributeReader(first).Vec3("Ambient");
    bool sunRead = false;
    for (const tinyxml2::XMLElement* e = first->NextSiblingElement(); e; e = e->NextSiblingElement())
    {
        const int type = AttributeReader(e).Int("LightType");
        if (type < 0 || type > 2)
        {
            ++m_LightsSkipped;
            std::printf("LightMgr: %s line %d: <%s> has the LightType %d, which is no kind of light (0 point, 1 spot, "
                        "2 directional); it is skipped.\n",
                        path.c_str(), e->GetLineNum(), e->Name(), type);
        }
        if (type == 0)
        {
            auto light = std::make_unique<PointLight>();
            ReadLight(e, PointFields(), *light);
            light->RefreshBV();
            if (Store(m_PointLights, std::move(light), g_PointLightCount) == nullptr)
                ++m_LightsSkipped;
        }
        else if (type == 1)
        {
            auto light = std::make_unique<SpotLight>();
            ReadLight(e, SpotFields(), *light);
            light->RefreshBV();
            if (Store(m_SpotLights, std::move(light), g_SpotLightCount) == nullptr)
                ++m_LightsSkipped;
        }
        else if (type == 2)
        {
            // The level holds one directional light: a save would write only this one, so the earlier one counts
            // as skipped and keeps the file from being saved over.
            if (sunRead)
            {
                ++m_LightsSkipped;
                std::printf("LightMgr: %s line %d: <%s> is a second directional light; it takes the place of the "
                            "one before it.\n",
                            path.c_str(), e->GetLineNum(), e->Name());
            }
            sunRead = true;
            auto light = std::make_unique<DirectionalLight>();
            ReadLight(e, DirectionalFields(), *light);
            m_DirectionalLight = std::move(light);
        }
    }
    const auto beyondTheShader = [&path](size_t count, int limit, const char* kind) {
        if (count > static_cast<size_t>(limit))
            std::printf("LightMgr: %s gives the level %zu %s lights, more than the %d the shader holds; the first %d "
                        "light it, the others only stay in the file.\n",
                        path.c_str(), count, kind, limit, limit);
    };
    beyondTheShader(m_PointLights.size(), kShaderPointLights, "point");
    beyondTheShader(m_SpotLights.size(), kShaderSpotLights, "spot");
    m_PointLocations.clear();
    m_SpotLocations.clear();
    const int points = std::min(int(m_PointLights.size()), kShaderPointLights);
    const bool reset = ShaderMgr::Instance().FitMainProgramToLights(
        points, std::min(int(m_SpotLights.size()), kShaderSpotLights), SharedShininessSquarings(points));
    GetUniformLocations();
    std::printf("Lights loaded successfully.\n");
    m_LightsLoaded = true;
    // A program built again starts with every uniform at zero, and the frame drawn before the next upload would be
    // lit by nothing.
    if (reset)
        UploadLights(m_LastViewerPosition);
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
    UploadLights(viewerPosition);
    if (!Application::Instance().m_EditorMode)
        return;
    for (const auto& l : m_PointLights)
        l->DrawDebug();
    for (const auto& l : m_SpotLights)
        l->DrawDebug();
    glEnable(GL_DEPTH_TEST);
    glUseProgram(ShaderMgr::Instance().MainProgramName());
}

void LightMgr::UploadLights(const glm::vec3& viewerPosition)
{
    m_LastViewerPosition = viewerPosition;
    const GLuint main = ShaderMgr::Instance().MainProgramName();
    if (m_LightsLoaded && main != 0)
    {
        // Uniforms go to the current program: make sure it is the main one, then give the caller back its own.
        GLint previous = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &previous);
        glUseProgram(main);
        // The program squares the point lights' highlights for the shininess they shared when it was built; one
        // the editor changes has it built again, and the camera's matrices go up at once for this frame's draws.
        ShaderMgr& shaders = ShaderMgr::Instance();
        if (shaders.FitMainProgramToShininess(SharedShininessSquarings(UploadedPointLights())))
        {
            GetUniformLocations();
            shaders.UseMainProgram();
        }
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
    WriteVec(ambient, "Ambient", m_GlobalAmbient);
    doc.InsertEndChild(ambient);
    for (const auto& l : m_PointLights)
        WriteLight(doc, PointFields(), *l);
    for (const auto& l : m_SpotLights)
        WriteLight(doc, SpotFields(), *l);
    if (m_DirectionalLight)
        WriteLight(doc, DirectionalFields(), *m_DirectionalLight);

    std::string error;
    if (!PLATFORM::WriteFileAtomically(PLATFORM::NativePath(path), PLATFORM::XmlText(doc), error))
    {
        std::printf("LightMgr: Unable to save the lights to %s (%s)\n", path.c_str(), error.c_str());
        return false;
    }
    return true;
}
} // namespace ZENDAR
