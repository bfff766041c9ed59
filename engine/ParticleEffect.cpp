#include "engine/ParticleEffect.h"

#include "platform/AtomicFile.h"
#include "platform/DataFile.h"
#include "platform/Paths.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <locale>
#include <sstream>

namespace GRAPHICS
{
namespace
{
// Walks the value lines of one block in file order. A line is read as atof and atoi read it (leading blanks, a sign,
// the number; what follows is ignored; the unsigned members are stored as unsigned, so "-1" is 4294967295). A line
// that holds no number, or one too large for its member or not finite, reads as 0, and is reported with its line.
class ValueReader
{
public:
    ValueReader(const std::vector<std::string>& lines, const std::string& fileName, size_t firstLine)
        : m_Lines(lines), m_FileName(fileName), m_FirstLine(firstLine)
    {
    }
    const std::string& Text() { return m_Lines[m_Next++]; }
    void Read(float& v)
    {
        const char* text = Text().c_str();
        char* end = nullptr;
        errno = 0;
        const double value = std::strtod(text, &end);
        v = 0.0f;
        if (end == text)
            Report("is not a number");
        else if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(FLT_MAX))
            Report("is not a finite float");
        else
            v = static_cast<float>(value);
    }
    void Read(unsigned int& v)
    {
        const char* text = Text().c_str();
        char* end = nullptr;
        errno = 0;
        const long long value = std::strtoll(text, &end, 10);
        v = 0;
        if (end == text)
            Report("is not a number");
        else if (errno == ERANGE || value > static_cast<long long>(UINT_MAX) || value < -static_cast<long long>(UINT_MAX))
            Report("is too large a number");
        else
            v = static_cast<unsigned int>(value);
    }
    void Read(bool& v)
    {
        unsigned int n = 0;
        Read(n);
        v = n != 0;
    }
    void Read(glm::vec3& v)
    {
        Read(v.x);
        Read(v.y);
        Read(v.z);
    }

private:
    void Report(const char* why) const
    {
        std::cout << m_FileName << " line " << m_FirstLine + m_Next - 1 << ": \"" << m_Lines[m_Next - 1] << "\" "
                  << why << "; 0 is taken" << std::endl;
    }

    const std::vector<std::string>& m_Lines;
    const std::string& m_FileName;
    size_t m_FirstLine; // the file's line number of the first value line
    size_t m_Next = 0;
};

ParticleEffect ParseValues(const std::vector<std::string>& lines, const std::string& fileName, size_t firstLine)
{
    ValueReader in(lines, fileName, firstLine);
    ParticleEffect e;
    e.name = in.Text();
#define READ_VALUE(type, member) in.Read(e.member);
    TOVALINE_PARTICLE_EFFECT_VALUES(READ_VALUE)
#undef READ_VALUE
    e.textureName = in.Text();
    return e;
}

// Writes value lines: floats in a standard stream's default form, six significant digits ("0.25", "-30", "1e-07").
class ValueWriter
{
public:
    ValueWriter() { m_Out.imbue(std::locale::classic()); } // "0.25" whatever the user's locale
    void Text(const std::string& v) { m_Out << v << '\n'; }
    void Write(float v) { m_Out << v << '\n'; }
    void Write(unsigned int v) { m_Out << v << '\n'; }
    void Write(bool v) { m_Out << (v ? 1 : 0) << '\n'; }
    void Write(const glm::vec3& v)
    {
        Write(v.x);
        Write(v.y);
        Write(v.z);
    }
    std::string Str() const { return m_Out.str(); }

private:
    std::ostringstream m_Out;
};

const char* const kList = "<List>";
const char* const kListEnd = "</List>";
const char* const kEffect = "<Effect>";
const char* const kEffectEnd = "</Effect>";
} // namespace

namespace EffectListFile
{
bool IsMarker(const std::string& line)
{
    return line == kList || line == kListEnd || line == kEffect || line == kEffectEnd;
}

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
            read.push_back(ParseValues(values, fileName, start + 2));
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

std::string WriteValues(const ParticleEffect& effect)
{
    // The count is what a running system has used up. The editor copies its running system's effect back into the
    // list, so saving the count would store a limited effect as spent, and it would never emit again once loaded.
    ParticleEffect e = effect;
    e.emissionCount = 0;
    ValueWriter out;
    out.Text(e.name);
#define WRITE_VALUE(type, member) out.Write(e.member);
    TOVALINE_PARTICLE_EFFECT_VALUES(WRITE_VALUE)
#undef WRITE_VALUE
    out.Text(e.textureName);
    return out.Str();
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
    std::string text;
    if (PLATFORM::ReadDataFile(path, text) != PLATFORM::DataFileStatus::Ok)
    {
        std::cout << "Failed to open file for loading" << std::endl;
        return false;
    }
    std::istringstream in(text);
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
