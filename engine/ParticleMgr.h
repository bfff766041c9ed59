// The particle manager: the effect list, every live particle system, the two particle shader programs and the
// billboard uniforms. It creates systems by effect name, updates them on the GPU, draws them as camera-facing
// quads, and is the only one that frees them.
#pragma once

#include "engine/ParticleEffect.h"
#include "engine/ParticleSystem.h"
#include "platform/GLApi.h"

#include <string>
#include <vector>

namespace ZENDAR
{
// One of the two particle programs: its GL name, whether a build was attempted with all files present (the game's
// "built" flag), and whether it compiled and linked.
struct ParticleProgram
{
    GLuint id = 0;
    bool built = false;
    bool linked = false;
};

class ParticleMgr
{
public:
    static constexpr const char* kEffectListPath = "Resources\\XML\\particleEffects.txt";

    // The one manager; its constructor builds the billboard program.
    static ParticleMgr* GetInstance();

    ParticleMgr();
    ~ParticleMgr();
    ParticleMgr(const ParticleMgr&) = delete;
    ParticleMgr& operator=(const ParticleMgr&) = delete;

    // The effect list (the file is Resources/XML/particleEffects.txt unless a path is given).
    bool LoadEffects();
    bool LoadEffects(const std::string& path);
    bool SaveEffects();
    bool SaveEffects(const std::string& path);
    GRAPHICS::ParticleEffect* FindEffect(const std::string& name);
    std::vector<GRAPHICS::ParticleEffect> GetEffects() const { return m_effects; }
    void AddOrReplaceEffect(const GRAPHICS::ParticleEffect& effect);
    void RemoveEffect(const std::string& name);
    // The texture the effect names, or null; a texture no list holds is reported with the effect and its list.
    Texture* EffectTexture(const GRAPHICS::ParticleEffect& effect) const;

    // Billboard program: Resources/Shaders/Particle_billboard.vert, .frag and .geog. False only when a file is
    // missing.
    static bool CreateRenderProgram();
    // Update program: Particle_update2.vert and .geog, with the six transform-feedback outputs. Each call replaces
    // the program before it. False only when a file is missing.
    static bool CreateUpdateProgram();
    static bool CreateUpdateProgram(const std::string& vertexPath, const std::string& geometryPath);
    static const ParticleProgram& UpdateProgram();
    static const ParticleProgram& RenderProgram();
    // The billboard uniform locations from the billboard program.
    void InitUniforms();

    // A new inactive system at the origin running the named effect (the built-in one when the name is unknown).
    ParticleSystem* createParticleSystem(const std::string& effectName);
    // Nothing for null or a system the manager does not hold.
    void destroyParticleSystem(ParticleSystem* system);
    // Whether the system is one the manager holds (not yet destroyed); false for null.
    bool Contains(const ParticleSystem* system) const;
    void destroyAllParticleSystem();

    // The update pass of every system. Skipped whole while the update program is missing or broken, so systems
    // keep their emitters and run again once a working program is built.
    void Update(float dt);
    // The draw pass of every active system. Restores the blend and depth state it changes.
    void Draw();

    // The close step: every system and both programs go while the context still exists.
    void ReleaseAll();
    // ReleaseAll on the manager when one was made; nothing otherwise.
    static void ReleaseIfCreated();

    std::vector<GRAPHICS::ParticleEffect> m_effects;
    std::string m_effectListPath = kEffectListPath; // the list last loaded, for messages
    std::vector<ParticleSystem*> m_systems;
    GLint m_projLoc = -1;
    GLint m_viewLoc = -1;
    GLint m_quad1Loc = -1;
    GLint m_quad2Loc = -1;
    GLuint m_renderProgramId = 0;
};
} // namespace ZENDAR
