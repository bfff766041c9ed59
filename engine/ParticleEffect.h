// The parameters of one particle effect: lifetime, emission schedule, spawn box, flight, colour and size over the
// lifetime, two point affectors, blending and texture. Effects are kept by name in the effect list (ParticleMgr),
// stored in Resources/XML/particleEffects.txt, and copied into a ParticleSystem when one is started.
#pragma once

#include <glm/glm.hpp>

#include <iosfwd>
#include <string>
#include <vector>

namespace GRAPHICS
{
// The members between name and textureName, in the order of the record, of the effect list file's value lines and of
// the reflected properties: the one list the file's reader and writer and the reflection record are made from.
// X(type, member) for each; the types are float, unsigned int, glm::vec3 and bool.
#define TOVALINE_PARTICLE_EFFECT_VALUES(X) \
    X(float, lifeTimeMin)                  \
    X(float, lifeTimeMax)                  \
    X(unsigned int, emissionMode)          \
    X(unsigned int, emissionAmount)        \
    X(float, emissionRate)                 \
    X(unsigned int, emissionCount)         \
    X(unsigned int, maxEmissionCount)      \
    X(glm::vec3, spawnMin)                 \
    X(glm::vec3, spawnMax)                 \
    X(float, spawnOffset)                  \
    X(glm::vec3, position)                 \
    X(glm::vec3, direction)                \
    X(glm::vec3, directionMin)             \
    X(glm::vec3, directionMax)             \
    X(float, speed)                        \
    X(float, speedOffset)                  \
    X(glm::vec3, acceleration)             \
    X(glm::vec3, colorStart)               \
    X(glm::vec3, colorEnd)                 \
    X(glm::vec3, colorOffset)              \
    X(float, sizeStart)                    \
    X(float, sizeEnd)                      \
    X(float, sizeOffset)                   \
    X(bool, isLightSource)                 \
    X(unsigned int, affectorMode1)         \
    X(glm::vec3, affectorPosition1)        \
    X(float, affectorStrength1)            \
    X(unsigned int, affectorMode2)         \
    X(glm::vec3, affectorPosition2)        \
    X(float, affectorStrength2)

// A plain record: copying it copies everything, and a new one is all zero with empty texts. The member order is
// the order of the effect list file and of the reflected properties.
struct ParticleEffect
{
    std::string name;
    float lifeTimeMin = 0.0f;        // seconds
    float lifeTimeMax = 0.0f;        // seconds; also the span over which size and colour change
    unsigned int emissionMode = 0;   // 0 emits for ever; anything else only while emissionCount < maxEmissionCount
    unsigned int emissionAmount = 0; // particles asked for per emission
    float emissionRate = 0.0f;       // seconds between emissions
    unsigned int emissionCount = 0;  // emissions so far (a run-time counter, see SaveEffectList)
    unsigned int maxEmissionCount = 0;
    glm::vec3 spawnMin{0.0f};
    glm::vec3 spawnMax{0.0f};
    float spawnOffset = 0.0f;
    glm::vec3 position{0.0f};        // emitter offset from the system's position
    glm::vec3 direction{0.0f};
    glm::vec3 directionMin{0.0f};
    glm::vec3 directionMax{0.0f};
    float speed = 0.0f;
    float speedOffset = 0.0f;
    glm::vec3 acceleration{0.0f};
    glm::vec3 colorStart{0.0f};
    glm::vec3 colorEnd{0.0f};
    glm::vec3 colorOffset{0.0f};
    float sizeStart = 0.0f;
    float sizeEnd = 0.0f;
    float sizeOffset = 0.0f;
    bool isLightSource = false;      // additive one-to-one blending (a glow)
    unsigned int affectorMode1 = 0;  // 1 pulls with the strength, 2 pushes, anything else is off
    glm::vec3 affectorPosition1{0.0f};
    float affectorStrength1 = 0.0f;
    unsigned int affectorMode2 = 0;
    glm::vec3 affectorPosition2{0.0f};
    float affectorStrength2 = 0.0f;
    std::string textureName;         // TEX_... identifier; chosen in the editor's own texture menu, not reflected

    // The record "ParticleEffectMeta" with the first 31 members as accessor properties; found by type id only.
    static void RegisterMeta();
};

// The effect list file. Markers are compared as whole lines; each effect is 56 value lines between "<Effect>" and
// "</Effect>", the whole list between "<List>" and "</List>".
namespace EffectListFile
{
constexpr int kValueLines = 56;

// Reads a whole list. Returns false, leaving effects untouched, when the text is not an effect list (it does not
// start with "<List>") or is cut short (no "</List>"). Otherwise effects becomes the effects read and true is
// returned. An effect whose block does not hold exactly 56 value lines is skipped, and text outside an effect is
// ignored; both are reported on standard output with the line number, so one stray line costs at most its own
// effect. fileName only labels the messages.
bool Read(std::istream& in, const std::string& fileName, std::vector<ParticleEffect>& effects);

// The file's text for a list.
std::string Write(const std::vector<ParticleEffect>& effects);

// The 56 value lines of one effect, each with its line end.
std::string WriteValues(const ParticleEffect& effect);

// Whether the line is one of the four markers; a value line (a name) that is one would be read as the marker.
bool IsMarker(const std::string& line);
} // namespace EffectListFile

// Replaces effects with the file's list; the messages and the rules of EffectListFile::Read. A file that cannot be
// opened prints "Failed to open file for loading" and changes nothing.
bool LoadEffectList(const std::string& path, std::vector<ParticleEffect>& effects);

// Writes the list to a new file beside path and renames it into place, so a failed save never loses the old file.
bool SaveEffectList(const std::string& path, const std::vector<ParticleEffect>& effects);

// The first effect whose name is exactly name, or null after the "not found" line.
ParticleEffect* FindEffectIn(std::vector<ParticleEffect>& effects, const std::string& name);
// Replaces the first effect of the same name, or appends a copy.
void AddOrReplaceEffectIn(std::vector<ParticleEffect>& effects, const ParticleEffect& effect);
// Erases the first effect of that name; nothing when none has it.
void RemoveEffectFrom(std::vector<ParticleEffect>& effects, const std::string& name);
} // namespace GRAPHICS
