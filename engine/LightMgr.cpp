/*
 * Reads a level's lights from XML, keeps them in lists where a name occurs once per kind, feeds
 * them to the main shader program and writes them back to XML. Tables of member pointers tie each
 * attribute to its field, so one template reads all three kinds and another writes them. A load
 * fills the lists, fetches the uniform locations and uploads at once; Update then repeats the
 * upload and, in editor mode, draws the markers. Nothing goes to the shader until a load or a
 * creation has set m_LightsLoaded and the main program exists.
 */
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
#include <cstring>

namespace ZENDAR
{
// Both counters move by steps along with the lists (Store, Remove, DeleteAllLight) and are not
// recomputed from their sizes. They also give FreeName the first number to try, so code that
// changes a list must change its counter too.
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
    // One of the two member pointers is set and the other is null. Reader and writer test this one
    // first and take the scalar when it is null, so an entry with neither set would dereference a
    // null member pointer.
    glm::vec3 L::*vector;
    float L::*scalar;
};

// Callers spell out the light type because &PointLight::m_Color really has the type glm::vec3
// MarkedLight::*. Left to deduction, L would become MarkedLight and the entry would not fit a
// PointLight table; with L named, the pointer converts.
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

// Built on the first call and kept for the rest of the run, so the reference stays valid.
// LightType and LightID are missing on purpose: they are handled outside the table, by the loader,
// ReadLight and WriteLight.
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

// CutoffAngle passes through unconverted in both directions: a half angle of 45 degrees stands in
// the file as about 0.7071. Only CreateSpotLight takes degrees.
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

// A directional light has no place, only a direction, so there is no Pos entry here.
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
    // The name is taken as it stands; whether it is already in use is settled later by Store, once
    // the whole light has been read.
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
    // Eight significant digits with trailing zeros dropped: 0.1f is written as 0.1, where nine
    // digits would give 0.100000001.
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
    // The cast matters: a char may be negative, and std::isalnum is undefined for negative values
    // other than EOF.
    const auto nameChar = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
    };
    // "Lamp_1" passes and names its own element, while "1st lamp" fails on its first character and
    // becomes "Light". Names starting with "xml" are reserved by the XML standard. Nothing is lost
    // by the fallback, since WriteLight stores the real name in LightID.
    const bool ok = !lightName.empty() &&
                    (std::isalpha(static_cast<unsigned char>(lightName[0])) || lightName[0] == '_') &&
                    std::all_of(lightName.begin(), lightName.end(), nameChar) &&
                    !(lightName.size() >= 3 && (lightName.compare(0, 3, "xml") == 0 ||
                                                lightName.compare(0, 3, "XML") == 0));
    return ok ? lightName : std::string("Light");
}

// Exact, case-sensitive search from the front; null when no light matches. The pointer is not an
// owning one. It survives growth of the list, because the list moves only its unique_ptrs, but not
// the removal of the light.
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
    // Starting at the count usually hits a free name at once, but removals leave gaps. With
    // "Lamp0" and "Lamp2" stored and a count of 2, "Lamp2" is taken and the result is "Lamp3". The
    // loop ends because the list is finite.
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
    // On a clash the new light is still owned by the parameter, so it is destroyed on return, and
    // neither the list nor the count changes. The null result is what the loader counts as a
    // skipped light.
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
    // An unknown name is ignored, and so is a request to remove the only light left of its kind.
    // Callers get no sign of either case.
    if (found == lights.end() || lights.size() <= 1)
        return;
    // This destroys the light together with its picking body, so pointers to it handed out earlier
    // dangle from here on. Later lights move down one index, in the list and in the shader's table
    // alike.
    lights.erase(found);
    --count;
}

// "LightType", "LightID", then the fields, as one top-level element.
template <class L>
void WriteLight(tinyxml2::XMLDocument& doc, const std::vector<LightField<L>>& fields, const L& light)
{
    // The document allocates the element and owns it; InsertEndChild below only links it in, after
    // the elements written before it.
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

// GLSL constants for FIXED_LIGHTS in Main.frag, each value written so that it reads back as the same float. A value
// with no GLSL literal (an infinity, NaN) spoils the text, and the lights then go up as uniforms.
class GlslConstants
{
public:
    GlslConstants& Float(float v)
    {
        // The text is still completed after a bad value, so chained calls need no checks; Result
        // alone decides whether it may be used.
        if (!std::isfinite(v))
            m_Spoilt = true;
        char buffer[32];
        // Nine significant digits are enough to tell any two 32-bit floats apart, which makes the
        // round trip exact.
        std::snprintf(buffer, sizeof buffer, "%.9g", double(v));
        m_Text += buffer;
        // A whole number prints without a point, and GLSL would read it as an int: 2 becomes
        // "2.0". Text such as "1e+10" is a float literal already and is left alone.
        if (std::strpbrk(buffer, ".e") == nullptr)
            m_Text += ".0";
        return *this;
    }
    GlslConstants& Vec3(const glm::vec3& v)
    {
        m_Text += "vec3(";
        Float(v.x).Text(", ").Float(v.y).Text(", ").Float(v.z);
        m_Text += ")";
        return *this;
    }
    GlslConstants& Int(int v)
    {
        m_Text += std::to_string(v);
        return *this;
    }
    GlslConstants& Text(const char* text)
    {
        m_Text += text;
        return *this;
    }
    // An empty string is also what UploadLights passes in editor mode, so a spoilt text takes the
    // same path as having no constants.
    std::string Result() const { return m_Spoilt ? std::string() : m_Text; }

private:
    std::string m_Text;
    bool m_Spoilt = false;
};

// "const T name[n] = T[n](entry, ...);" for the first `count` lights, a table of one filler entry (a light of no
// kind) when there are none, since GLSL has no empty arrays.
template <class L, class Entry>
void ConstantTable(GlslConstants& out, const char* type, const char* name,
                   const std::vector<std::unique_ptr<L>>& lights, int count, const char* filler, Entry entry)
{
    // With two point lights the text is "const PointLight pointLight[2] =
    // PointLight[2](PointLight(...), PointLight(...)); ". The count must not exceed the list's
    // size, as the loop below indexes the list without a check.
    const std::string size = std::to_string(std::max(count, 1));
    out.Text("const ").Text(type).Text(" ").Text(name).Text("[").Text(size.c_str()).Text("] = ").Text(type);
    out.Text("[").Text(size.c_str()).Text("](");
    for (int i = 0; i < count; ++i)
    {
        out.Text(i == 0 ? "" : ", ").Text(type).Text("(");
        // The callback writes only the constructor's arguments, into the same output; the type
        // name and the brackets come from here.
        entry(*lights[size_t(i)]);
        out.Text(")");
    }
    if (count == 0)
        out.Text(filler);
    out.Text("); ");
}
} // namespace

// The manager keeps ownership of the light returned; null means that no point light has this name.
PointLight* LightMgr::FindPointLight(const std::string& name) const
{
    return FindByName(m_PointLights, name);
}

SpotLight* LightMgr::FindSpotLight(const std::string& name) const
{
    return FindByName(m_SpotLights, name);
}

// Sums up the first `points` lights in one number for FitMainProgramToLights: 0 without lights, -1
// when their powers differ, otherwise what ShaderMgr::ShininessSquarings gives for the shared
// power. Powers of 32 and 32 pass 32 on; 32 and 16 give -1. The comparison is exact, so the
// smallest difference counts.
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

bool LightMgr::LoadLightsFromFile(const std::string& path)
{
    std::printf("   ***   LightMgr::LoadLightsFromFile()   ***   \n");
    std::string text;
    const PLATFORM::DataFileStatus status = PLATFORM::ReadDataFile(path, text);
    // A failed read returns before anything is changed: the lights held so far and m_LightsSkipped
    // stay as they were.
    if (status != PLATFORM::DataFileStatus::Ok)
    {
        std::printf("LightMgr: Unable to load XML file. %s: %s\n", path.c_str(), PLATFORM::XmlFault(status).c_str());
        return false;
    }
    return LoadLightsFromText(text, path);
}

// Adds to the lists and does not clear them first, so a light whose name is still held from an
// earlier load is skipped as a duplicate. Call DeleteAllLight beforehand to start with empty
// lists. The global ambient and the directional light are replaced instead.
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
    // The first element is taken as the global ambient whatever its name, and the loop starts at
    // its sibling. A light placed first in the file would therefore not be loaded as a light.
    m_GlobalAmbient = AttributeReader(first).Vec3("Ambient");
    // Tracks this file only: a directional light left from an earlier load is replaced without
    // counting as skipped.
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
            // The body is placed from the light's position, so this has to follow ReadLight;
            // earlier, the body would sit at the origin.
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
    // Only a warning. The surplus lights stay in the lists, can be found and edited, and are saved
    // again; UploadLights is what keeps them from the shader.
    const auto beyondTheShader = [&path](size_t count, int limit, const char* kind) {
        if (count > static_cast<size_t>(limit))
            std::printf("LightMgr: %s gives the level %zu %s lights, more than the %d the shader holds; the first %d "
                        "light it, the others only stay in the file.\n",
                        path.c_str(), count, kind, limit, limit);
    };
    beyondTheShader(m_PointLights.size(), kShaderPointLights, "point");
    beyondTheShader(m_SpotLights.size(), kShaderSpotLights, "spot");
    GetUniformLocations();
    std::printf("Lights loaded successfully.\n");
    // Has to be set before the upload below, which otherwise stores the viewer position and does
    // nothing else.
    m_LightsLoaded = true;
    // The program is built for the new lights at once, so that the next frame is lit by them.
    UploadLights(m_LastViewerPosition);
    return true;
}

// Fetches a location for every light stored, even those past the shader's tables, so that the
// location lists are as long as the light lists. UploadLights compares those lengths to notice
// lights added or removed.
void LightMgr::GetUniformLocations()
{
    const GLuint program = ShaderMgr::Instance().MainProgramName();
    // Gives -1 without a program, the same answer OpenGL gives for a name that is not an active
    // uniform. Uploads to location -1 are ignored without an error, so no caller has to test for
    // it.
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
        // The values are matched to the struct's members by position alone. Swapping two of them
        // still compiles but sends a light's data to the wrong uniform; the same holds for the
        // spot lights below.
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

// The upload comes first, so whatever is drawn with the main program afterwards in this frame uses
// the current lights.
void LightMgr::Update(const glm::vec3& viewerPosition)
{
    UploadLights(viewerPosition);
    if (!Application::Instance().m_EditorMode)
        return;
    for (const auto& l : m_PointLights)
        l->DrawDebug();
    for (const auto& l : m_SpotLights)
        l->DrawDebug();
    // DrawDebug sets both of these too, but with no lights to mark it never runs; after this the
    // state is the same either way.
    glEnable(GL_DEPTH_TEST);
    glUseProgram(ShaderMgr::Instance().MainProgramName());
}

// Writes the ambient, the counts and the light tables as GLSL source under the names the uniforms
// have. One infinite or NaN value in a light written here makes the whole result empty.
std::string LightMgr::FixedLights(int points, int spots) const
{
    GlslConstants out;
    out.Text("const vec3 ambient = ").Vec3(m_GlobalAmbient).Text("; ");
    out.Text("const int numPointLights = ").Int(points).Text("; const int numSpotLights = ").Int(spots).Text("; ");
    // The filler has type -1, which no stored light kind uses. GLSL fills a struct by position, so
    // the arguments in the callback must keep the order of the shader's PointLight members; the
    // same goes for the spot and directional lights.
    ConstantTable(out, "PointLight", "pointLight", m_PointLights, points,
                  "PointLight(vec3(0.0), 0.0, vec3(0.0), vec3(0.0), vec3(0.0), -1)", [&out](const PointLight& l) {
                      out.Vec3(l.m_Position).Text(", ").Float(l.m_SpecularPower).Text(", ").Vec3(l.m_Specular);
                      out.Text(", ").Vec3(l.m_Diffuse).Text(", ").Vec3(l.m_Color).Text(", ").Int(l.m_Type);
                  });
    ConstantTable(out, "SpotLight", "spotLight", m_SpotLights, spots,
                  "SpotLight(vec3(0.0), vec3(0.0), -1, 0.0, 0.0, 0.0, vec3(0.0), 0.0, Attenuation(0.0, 0.0, 0.0))",
                  [&out](const SpotLight& l) {
                      out.Vec3(l.m_Position).Text(", ").Vec3(l.m_Color).Text(", ").Int(l.m_Type).Text(", ");
                      out.Float(l.m_AmbientIntensity).Text(", ").Float(l.m_DiffuseIntensity).Text(", ");
                      out.Float(l.m_SpecularIntensity).Text(", ").Vec3(l.m_Direction).Text(", ");
                      out.Float(l.m_CutOff).Text(", Attenuation(").Float(l.m_AttenConstant).Text(", ");
                      out.Float(l.m_AttenLinear).Text(", ").Float(l.m_AttenExp).Text(")");
                  });
    // Without a directional light its uniforms keep the zeros they start with: type 0, which is no sun.
    DirectionalLight none;
    none.m_Type = 0;
    const DirectionalLight& sun = m_DirectionalLight ? *m_DirectionalLight : none;
    out.Text("const DirectionalLight directionalLight = DirectionalLight(").Vec3(sun.m_Color).Text(", ");
    out.Int(sun.m_Type).Text(", ").Vec3(sun.m_Direction).Text(", ").Float(sun.m_AmbientIntensity).Text(", ");
    out.Float(sun.m_DiffuseIntensity).Text(", ").Float(sun.m_SpecularIntensity).Text(");");
    return out.Result();
}

void LightMgr::UploadLights(const glm::vec3& viewerPosition)
{
    // Kept even when nothing is uploaded, because LoadLightsFromText has no camera of its own and
    // passes this value back in.
    m_LastViewerPosition = viewerPosition;
    ShaderMgr& shaders = ShaderMgr::Instance();
    const GLuint main = shaders.MainProgramName();
    if (m_LightsLoaded && main != 0)
    {
        // Uniforms go to the current program: make sure it is the main one, then give the caller back its own.
        GLint previous = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &previous);
        glUseProgram(main);
        // Lights beyond the shader's tables are not announced, so its loops never index past them.
        const int points = std::min(int(m_PointLights.size()), kShaderPointLights);
        const int spots = std::min(int(m_SpotLights.size()), kShaderSpotLights);
        // The program is built for the lights stored, so that one the editor adds or sharpens shows at once. In the
        // editor they go up as uniforms, as the sliders move them every frame; while the level plays they stay as
        // they are, and the program holds them as constants (built again only when they change).
        const std::string fixed = Application::Instance().m_EditorMode ? std::string() : FixedLights(points, spots);
        const bool rebuilt = shaders.FitMainProgramToLights(points, spots, SharedShininessSquarings(points), fixed);
        // A newly built program can place its uniforms elsewhere, so old locations are worthless.
        // The size checks cover lights created or removed since the last fetch; without them the
        // loops below could index past the end of the location lists.
        if (rebuilt || m_PointLocations.size() != m_PointLights.size() ||
            m_SpotLocations.size() != m_SpotLights.size())
            GetUniformLocations();
        // A program built again has lost the camera's matrices too: they go up at once for this frame's draws.
        if (rebuilt)
            shaders.UseMainProgram();
        // These calls run whether the lights went in as constants or not. A name the program holds
        // as a constant is no uniform, its location is -1, and the call has no effect.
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
        // Without a directional light nothing is sent, so the program keeps whatever these
        // uniforms held before.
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

// FreeName has just picked a name no point light has, so Store cannot refuse the light and the
// result is not null. The manager owns it; the caller may go on editing it through the pointer.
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
    // Lets lights made by hand reach the shader even if no file was ever loaded. Nothing is
    // uploaded here: the light shows after the next UploadLights, which sees that the list has
    // grown.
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
    // Degrees become radians (the factor is pi / 180) and then the cosine that the field holds: 60
    // gives about 1.0472 and then 0.5. A wider cone thus has a smaller m_CutOff.
    light->m_CutOff = std::cos(cutOffDegrees * 0.017453292f);
    light->m_AmbientIntensity = ambientIntensity;
    light->m_DiffuseIntensity = diffuseIntensity;
    light->m_SpecularIntensity = specularIntensity;
    light->m_AttenConstant = attenConstant;
    light->m_AttenLinear = attenLinear;
    light->m_AttenExp = attenExp;
    // As with point lights, the body is placed only after the position has been set.
    light->RefreshBV();
    SpotLight* stored = Store(m_SpotLights, std::move(light), g_SpotLightCount);
    m_LightsLoaded = true;
    std::printf("Created new Spot Light!\n");
    return stored;
}

// The uniform locations are not touched here; the next upload finds the lists of unequal length
// and fetches them again.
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
    // The sizes must be subtracted before the lists are cleared, or the counters would keep the
    // old lights. Unlike Remove, this takes the last light of each kind as well. The directional
    // light, the global ambient and m_LightsLoaded stay as they are.
    g_PointLightCount -= int(m_PointLights.size());
    g_SpotLightCount -= int(m_SpotLights.size());
    m_PointLights.clear();
    m_SpotLights.clear();
}

bool LightMgr::SaveLightsToFile(const std::string& path) const
{
    tinyxml2::XMLDocument doc;
    // The ambient has to be the first element, since the loader recognises it by its place and not
    // by its name.
    tinyxml2::XMLElement* ambient = doc.NewElement("Global_Ambient");
    WriteVec(ambient, "Ambient", m_GlobalAmbient);
    doc.InsertEndChild(ambient);
    // Every stored light is written, including those beyond the shader's limits. List order is
    // kept, so a reload into empty lists gives each light the same index again.
    for (const auto& l : m_PointLights)
        WriteLight(doc, PointFields(), *l);
    for (const auto& l : m_SpotLights)
        WriteLight(doc, SpotFields(), *l);
    if (m_DirectionalLight)
        WriteLight(doc, DirectionalFields(), *m_DirectionalLight);

    std::string error;
    // The whole document is turned into text before the write begins. On failure the reason is
    // printed and false returned; the lights in memory are unchanged, so the save can be tried
    // again.
    if (!PLATFORM::WriteFileAtomically(PLATFORM::NativePath(path), PLATFORM::XmlText(doc), error))
    {
        std::printf("LightMgr: Unable to save the lights to %s (%s)\n", path.c_str(), error.c_str());
        return false;
    }
    return true;
}
} // namespace ZENDAR
