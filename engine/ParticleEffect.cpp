#include "engine/ParticleEffect.h"

#include "platform/AtomicFile.h"
#include "platform/Paths.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <locale>
#include <sstream>

namespace GRAPHICS
{
namespace
{
// One value line as the file spells it: atof for floats, atoi for the unsigned members (stored as unsigned, so
// "-1" is 4294967295), and 0 for a line without a number. strtod/strtol never fail loudly, and strtol saturates
// where atoi would be undefined.
float ReadFloat(const std::string& line)
{
    return static_cast<float>(std::strtod(line.c_str(), nullptr));
}

unsigned int ReadUnsigned(const std::string& line)
{
    return static_cast<unsigned int>(std::strtol(line.c_str(), nullptr, 10));
}

// Walks the value lines of one block in file order.
class ValueReader
{
public:
    explicit ValueReader(const std::vector<std::string>& lines) : m_Lines(lines) {}
    const std::string& Text() { return m_Lines[m_Next++]; }
    float Float() { return ReadFloat(Text()); }
    unsigned int Unsigned() { return ReadUnsigned(Text()); }
    glm::vec3 Vec3()
    {
        glm::vec3 v;
        v.x = Float();
        v.y = Float();
        v.z = Float();
        return v;
    }

private:
    const std::vector<std::string>& m_Lines;
    size_t m_Next = 0;
};

ParticleEffect ParseValues(const std::vector<std::string>& lines)
{
    ValueReader in(lines);
    ParticleEffect e;
    e.name = in.Text();
    e.lifeTimeMin = in.Float();
    e.lifeTimeMax = in.Float();
    e.emissionMode = in.Unsigned();
    e.emissionAmount = in.Unsigned();
    e.emissionRate = in.Float();
    e.emissionCount = in.Unsigned();
    e.maxEmissionCount = in.Unsigned();
    e.spawnMin = in.Vec3();
    e.spawnMax = in.Vec3();
    e.spawnOffset = in.Float();
    e.position = in.Vec3();
    e.direction = in.Vec3();
    e.directionMin = in.Vec3();
    e.directionMax = in.Vec3();
    e.speed = in.Float();
    e.speedOffset = in.Float();
    e.acceleration = in.Vec3();
    e.colorStart = in.Vec3();
    e.colorEnd = in.Vec3();
    e.colorOffset = in.Vec3();
    e.sizeStart = in.Float();
    e.sizeEnd = in.Float();
    e.sizeOffset = in.Float();
    e.isLightSource = in.Unsigned() != 0;
    e.affectorMode1 = in.Unsigned();
    e.affectorPosition1 = in.Vec3();
    e.affectorStrength1 = in.Float();
    e.affectorMode2 = in.Unsigned();
    e.affectorPosition2 = in.Vec3();
    e.affectorStrength2 = in.Float();
    e.textureName = in.Text();
    return e;
}

const char* const kList = "<List>";
const char* const kListEnd = "</List>";
const char* const kEffect = "<Effect>";
const char* const kEffectEnd = "</Effect>";
} // namespace

namespace EffectListFile
{
bool Read(std::istream& in, const std::string& fileName, std::vector<ParticleEffect>& effects)
{
    std::vector<std::string> lines;
    for (std::string line; PLATFORM::ReadLine(in, line);)
        lines.push_back(line);

    if (lines.empty() || lines[0] != kList)
    {
        std::cout << fileName << ": not an effect list (the first line is not " << kList
                  << "); the effects loaded before are kept" << std::endl;
        return false;
    }

    std::vector<ParticleEffect> read;
    bool ended = false;
    size_t i = 1;
    while (i < lines.size())
    {
        const std::string& line = lines[i];
        if (line == kListEnd)
        {
            ended = true;
            break;
        }
        if (line != kEffect)
        {
            // Everything up to the next marker belongs to the same stray run: one message for it.
            std::cout << fileName << " line " << i + 1 << ": \"" << line
                      << "\" stands outside an effect and is ignored" << std::endl;
            ++i;
            while (i < lines.size() && lines[i] != kEffect && lines[i] != kListEnd)
                ++i;
            continue;
        }

        const size_t start = i;
        std::vector<std::string> values;
        ++i;
        while (i < lines.size() && lines[i] != kEffectEnd && lines[i] != kEffect && lines[i] != kListEnd)
            values.push_back(lines[i++]);
        const bool closed = i < lines.size() && lines[i] == kEffectEnd;
        if (closed)
            ++i; // a following "<Effect>" or "</List>" is left for the loop
        if (i >= lines.size() && !closed)
            break; // cut short by the end of the file: reported below with the missing "</List>"

        const std::string label = values.empty() ? std::string() : values[0];
        if (!closed)
            std::cout << fileName << " line " << start + 1 << ": effect \"" << label << "\" has no " << kEffectEnd
                      << " and is skipped" << std::endl;
        else if (values.size() != static_cast<size_t>(kValueLines))
            std::cout << fileName << " line " << start + 1 << ": effect \"" << label << "\" has " << values.size()
                      << " value lines instead of " << kValueLines << " and is skipped" << std::endl;
        else
            read.push_back(ParseValues(values));
    }

    if (!ended)
    {
        std::cout << fileName << ": the list ends before " << kListEnd
                  << " (the file is cut short); the effects loaded before are kept" << std::endl;
        return false;
    }
    effects.swap(read);
    return true;
}

std::string WriteValues(const ParticleEffect& e)
{
    std::ostringstream out;
    out.imbue(std::locale::classic()); // "0.25" whatever the user's locale
    auto f = [&](float v) { out << v << '\n'; };
    auto u = [&](unsigned int v) { out << v << '\n'; };
    auto v3 = [&](const glm::vec3& v) {
        f(v.x);
        f(v.y);
        f(v.z);
    };
    out << e.name << '\n';
    f(e.lifeTimeMin);
    f(e.lifeTimeMax);
    u(e.emissionMode);
    u(e.emissionAmount);
    f(e.emissionRate);
    // The count is what a running system has used up. The editor copies its running system's effect back into the
    // list, so saving the count would store a limited effect as spent, and it would never emit again once loaded.
    u(0);
    u(e.maxEmissionCount);
    v3(e.spawnMin);
    v3(e.spawnMax);
    f(e.spawnOffset);
    v3(e.position);
    v3(e.direction);
    v3(e.directionMin);
    v3(e.directionMax);
    f(e.speed);
    f(e.speedOffset);
    v3(e.acceleration);
    v3(e.colorStart);
    v3(e.colorEnd);
    v3(e.colorOffset);
    f(e.sizeStart);
    f(e.sizeEnd);
    f(e.sizeOffset);
    out << (e.isLightSource ? 1 : 0) << '\n';
    u(e.affectorMode1);
    v3(e.affectorPosition1);
    f(e.affectorStrength1);
    u(e.affectorMode2);
    v3(e.affectorPosition2);
    f(e.affectorStrength2);
    out << e.textureName << '\n';
    return out.str();
}

std::string Write(const std::vector<ParticleEffect>& effects)
{
    std::string text = std::string(kList) + "\n";
    for (const ParticleEffect& effect : effects)
        text += std::string(kEffect) + "\n" + WriteValues(effect) + kEffectEnd + "\n";
    text += std::string(kListEnd) + "\n";
    return text;
}
} // namespace EffectListFile

bool LoadEffectList(const std::string& path, std::vector<ParticleEffect>& effects)
{
    std::ifstream in(PLATFORM::NativePath(path), std::ios::binary);
    if (!in)
    {
        std::cout << "Failed to open file for loading" << std::endl;
        return false;
    }
    if (!EffectListFile::Read(in, PLATFORM::NativePath(path), effects))
        return false;
    std::cout << "Particle Effects List Loaded" << std::endl;
    return true;
}

bool SaveEffectList(const std::string& path, const std::vector<ParticleEffect>& effects)
{
    std::string error;
    if (!PLATFORM::WriteFileAtomically(PLATFORM::NativePath(path), EffectListFile::Write(effects), error))
    {
        std::cout << "Failed to open file for saving: " << error << std::endl;
        return false;
    }
    std::cout << "Particle Effects List Saved" << std::endl;
    return true;
}

ParticleEffect* FindEffectIn(std::vector<ParticleEffect>& effects, const std::string& name)
{
    for (ParticleEffect& effect : effects)
        if (effect.name == name)
            return &effect;
    std::cout << "Particle Effect \"" << name << "\" not found!" << std::endl;
    return nullptr;
}

void AddOrReplaceEffectIn(std::vector<ParticleEffect>& effects, const ParticleEffect& effect)
{
    for (ParticleEffect& existing : effects)
        if (existing.name == effect.name)
        {
            existing = effect;
            return;
        }
    effects.push_back(effect);
}

void RemoveEffectFrom(std::vector<ParticleEffect>& effects, const std::string& name)
{
    for (auto it = effects.begin(); it != effects.end(); ++it)
        if (it->name == name)
        {
            effects.erase(it);
            return;
        }
}
} // namespace GRAPHICS
