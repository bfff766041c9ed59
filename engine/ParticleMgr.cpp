#include "engine/ParticleMgr.h"

#include "engine/Camera.h"
#include "engine/DataSite.h"
#include "engine/GLStateGuard.h"
#include "engine/ShaderProgram.h"
#include "engine/TextureMgr.h"
#include "platform/Paths.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <iostream>
#include <vector>

namespace ZENDAR
{
namespace
{
ParticleProgram g_RenderProgram;
ParticleProgram g_UpdateProgram;
ParticleMgr* g_Manager = nullptr; // set once the manager exists

// The sources of a program's stages, read whole; false (after the message) when any file is missing.
bool ReadSources(const std::vector<std::string>& paths, std::vector<char*>& sources)
{
    bool all = true;
    for (const std::string& path : paths)
    {
        sources.push_back(ReadShaderSource(path));
        all = all && sources.back() != nullptr;
    }
    if (!all)
    {
        std::cerr << "Vertex/Fragment/Geometry Shader File not found\n";
        for (char* source : sources)
            delete[] source;
        sources.clear();
    }
    return all;
}

void Replace(ParticleProgram& slot, GLuint program, bool linked)
{
    // Nothing keeps using a replaced program: the systems look their locations up again when the id changes.
    if (slot.id != 0 && slot.id != program)
        glDeleteProgram(slot.id);
    slot.id = program;
    slot.built = true;
    slot.linked = linked;
}
// A program is linked only from shaders that compiled; otherwise there is none, and the systems do not run.
bool LeaveOut(ParticleProgram& slot, const GLuint* shaders, int count)
{
    std::cerr << "ParticleMgr: a particle shader did not compile; the program is left out" << std::endl;
    for (int i = 0; i < count; ++i)
        glDeleteShader(shaders[i]);
    Replace(slot, 0, false);
    return true;
}
} // namespace

ParticleMgr* ParticleMgr::GetInstance()
{
    static ParticleMgr manager;
    return &manager;
}

ParticleMgr::ParticleMgr()
{
    g_Manager = this;
    if (CreateRenderProgram())
        InitUniforms();
}

ParticleMgr::~ParticleMgr()
{
    g_Manager = nullptr;
    // At process exit the context is gone; the close step has released everything GL already (ReleaseAll).
    for (ParticleSystem* system : m_systems)
        delete system;
}

bool ParticleMgr::LoadEffects()
{
    return LoadEffects(kEffectListPath);
}

bool ParticleMgr::LoadEffects(const std::string& path)
{
    m_effectListPath = path;
    return GRAPHICS::LoadEffectList(path, m_effects);
}

Texture* ParticleMgr::EffectTexture(const GRAPHICS::ParticleEffect& effect) const
{
    const ScopedDataSite site("effect \"" + effect.name + "\" of " + PLATFORM::NativePath(m_effectListPath));
    return TextureMgr::Instance().GetTexture(effect.textureName);
}

bool ParticleMgr::SaveEffects()
{
    return SaveEffects(kEffectListPath);
}

bool ParticleMgr::SaveEffects(const std::string& path)
{
    return GRAPHICS::SaveEffectList(path, m_effects);
}

GRAPHICS::ParticleEffect* ParticleMgr::FindEffect(const std::string& name)
{
    return GRAPHICS::FindEffectIn(m_effects, name);
}

void ParticleMgr::AddOrReplaceEffect(const GRAPHICS::ParticleEffect& effect)
{
    GRAPHICS::AddOrReplaceEffectIn(m_effects, effect);
}

void ParticleMgr::RemoveEffect(const std::string& name)
{
    GRAPHICS::RemoveEffectFrom(m_effects, name);
}

bool ParticleMgr::CreateRenderProgram()
{
    if (glCreateShader == nullptr)
        return false; // no GL entry points: nothing can be built (the manager is then only the effect list)
    const char* const names[] = {"Resources\\Shaders\\Particle_billboard.vert",
                                 "Resources\\Shaders\\Particle_billboard.frag",
                                 "Resources\\Shaders\\Particle_billboard.geog"};
    std::vector<char*> sources;
    if (!ReadSources({names[0], names[1], names[2]}, sources))
        return false;
    const GLenum stages[] = {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER, GL_GEOMETRY_SHADER};
    const char* const logNames[] = {"../Resource/Shader/Particle_billboard.vert",
                                    "../Resource/Shader/Particle_billboard.frag",
                                    "../Resource/Shader/Particle_billboard.geog"};
    GLuint shaders[3];
    bool ok = true;
    for (int i = 0; i < 3; ++i)
    {
        shaders[i] = glCreateShader(stages[i]);
        std::cout << "Compiling shader: " << logNames[i] << std::endl;
        ok = CompileShaderStage(shaders[i], sources[i]) && ok;
        delete[] sources[i];
    }
    if (!ok)
        return LeaveOut(g_RenderProgram, shaders, 3);
    const GLuint program = glCreateProgram();
    glAttachShader(program, shaders[1]);
    glAttachShader(program, shaders[0]);
    glAttachShader(program, shaders[2]);
    ok = LinkShaderProgram(program) && ok;
    for (GLuint shader : shaders)
        glDeleteShader(shader); // freed with the program
    Replace(g_RenderProgram, program, ok);
    return true;
}

bool ParticleMgr::CreateUpdateProgram()
{
    return CreateUpdateProgram("Resources\\Shaders\\Particle_update2.vert", "Resources\\Shaders\\Particle_update2.geog");
}

bool ParticleMgr::CreateUpdateProgram(const std::string& vertexPath, const std::string& geometryPath)
{
    std::vector<char*> sources;
    if (!ReadSources({vertexPath, geometryPath}, sources))
        return false;
    const GLuint vertex = glCreateShader(GL_VERTEX_SHADER);
    const GLuint geometry = glCreateShader(GL_GEOMETRY_SHADER);
    std::cout << "Compiling shader: \"" << vertexPath << "\"" << std::endl;
    bool ok = CompileShaderStage(vertex, sources[0]);
    std::cout << "Compiling shader: \"" << geometryPath << "\"" << std::endl;
    ok = CompileShaderStage(geometry, sources[1]) && ok;
    delete[] sources[0];
    delete[] sources[1];
    if (!ok)
    {
        const GLuint shaders[] = {vertex, geometry};
        return LeaveOut(g_UpdateProgram, shaders, 2);
    }

    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, geometry);
    // Interleaved in this order, the outputs are the particle record itself.
    const GLchar* outputs[] = {"PositionOut", "VelocityOut", "ColorOut", "LifeTimeOut", "SizeOut", "TypeOut"};
    glTransformFeedbackVaryings(program, 6, outputs, GL_INTERLEAVED_ATTRIBS);
    ok = LinkShaderProgram(program) && ok;
    glDeleteShader(vertex);
    glDeleteShader(geometry);
    Replace(g_UpdateProgram, program, ok);
    return true;
}

const ParticleProgram& ParticleMgr::UpdateProgram()
{
    return g_UpdateProgram;
}

const ParticleProgram& ParticleMgr::RenderProgram()
{
    return g_RenderProgram;
}

void ParticleMgr::InitUniforms()
{
    m_renderProgramId = g_RenderProgram.id;
    m_projLoc = glGetUniformLocation(m_renderProgramId, "proj");
    m_viewLoc = glGetUniformLocation(m_renderProgramId, "view");
    m_quad1Loc = glGetUniformLocation(m_renderProgramId, "quad1");
    m_quad2Loc = glGetUniformLocation(m_renderProgramId, "quad2");
}

ParticleSystem* ParticleMgr::createParticleSystem(const std::string& effectName)
{
    std::cout << "createParticleSystem(\"" << effectName << "\")" << std::endl;
    ParticleSystem* system = new ParticleSystem();
    system->Init(this);
    // No name asks for an empty system that its owner fills in later (the player's ability transfers do): there is
    // no effect to look up, and reporting one as missing would flag sound content as broken.
    const GRAPHICS::ParticleEffect* effect = effectName.empty() ? nullptr : FindEffect(effectName);
    if (effect)
    {
        system->m_effect = *effect;
        // An effect whose texture is not loaded keeps the default particle texture rather than drawing black.
        if (Texture* texture = EffectTexture(*effect))
            system->m_texture = texture;
    }
    m_systems.push_back(system);
    return system;
}

void ParticleMgr::destroyParticleSystem(ParticleSystem* system)
{
    const auto found = std::find(m_systems.begin(), m_systems.end(), system);
    if (system == nullptr || found == m_systems.end())
        return;
    m_systems.erase(found);
    system->ReleaseGL();
    delete system;
}

bool ParticleMgr::Contains(const ParticleSystem* system) const
{
    return system != nullptr && std::find(m_systems.begin(), m_systems.end(), system) != m_systems.end();
}

void ParticleMgr::destroyAllParticleSystem()
{
    std::cout << "destroyAllParticleSystem()" << std::endl;
    std::cout << "size: " << m_systems.size() << std::endl;
    int destroyed = 0;
    for (ParticleSystem* system : m_systems)
    {
        if (system == nullptr)
            continue;
        system->ReleaseGL();
        delete system;
        ++destroyed;
    }
    m_systems.clear();
    std::cout << "destroyCount: " << destroyed << std::endl;
}

void ParticleMgr::Update(float dt)
{
    const ParticleProgram& program = g_UpdateProgram;
    if (!program.built || !program.linked)
        return;
    glUseProgram(program.id);
    glEnable(GL_RASTERIZER_DISCARD);
    const size_t count = m_systems.size();
    for (size_t i = 0; i < count; ++i)
    {
        ParticleSystem* system = m_systems[i];
        float t = dt;
        if (!system->m_isActive)
        {
            // A whole lifetime at once: everything it still shows dies in this pass.
            t = system->m_effect.lifeTimeMax;
            system->m_emitTimer = 0.0f;
        }
        if (system->m_uniforms.program != program.id)
            system->m_uniforms.Init(program.id);
        system->SetUpdateUniforms();
        glUniform1f(system->m_uniforms.time, t);
        const unsigned int n = system->ScheduleEmission(t);
        const glm::vec3 seed = DrawRandomSeed();
        glUniform3f(system->m_uniforms.randomSeed, seed.x, seed.y, seed.z);
        glUniform1i(system->m_uniforms.numberGenerate, static_cast<GLint>(n));
        system->StartUpdatePass();
    }
    glDisable(GL_RASTERIZER_DISCARD);
    // Every pass is asked for before any count is read, so the renderer is waited for once, not once a system.
    for (size_t i = 0; i < count; ++i)
        m_systems[i]->FinishUpdatePass();
    glUseProgram(0);
}

void ParticleMgr::Draw()
{
    GLStateGuard saved;
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE); // a billboard has one side, and it always faces the camera

    const Camera& camera = Camera::Instance();
    const glm::vec3 d = glm::normalize(camera.m_Target - camera.m_Eye);
    glm::vec3 side = glm::cross(d, camera.m_Up);
    // Looking straight along the up vector leaves no side direction: any one across the view will do.
    if (glm::dot(side, side) < 1e-12f)
        side = glm::cross(d, std::abs(d.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1));
    const glm::vec3 quad1 = glm::normalize(side);
    const glm::vec3 quad2 = glm::normalize(glm::cross(d, quad1));

    if (g_RenderProgram.built)
    {
        glUseProgram(g_RenderProgram.id);
        if (m_renderProgramId != g_RenderProgram.id)
            InitUniforms();
        glUniformMatrix4fv(m_projLoc, 1, GL_FALSE, glm::value_ptr(camera.m_Projection));
        glUniformMatrix4fv(m_viewLoc, 1, GL_FALSE, glm::value_ptr(camera.m_View));
        glUniform3f(m_quad1Loc, quad1.x, quad1.y, quad1.z);
        glUniform3f(m_quad2Loc, quad2.x, quad2.y, quad2.z);
    }
    for (ParticleSystem* system : m_systems)
    {
        if (!system->m_isActive)
            continue;
        if (system->m_effect.isLightSource)
            glBlendFunc(GL_ONE, GL_ONE);
        else
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, system->m_texture ? system->m_texture->m_Name : 0);
        glBindVertexArray(system->m_vertexArrays[system->m_currentBuffer]);
        glDisableVertexAttribArray(1);
        system->DrawPoints();
    }
    glBindVertexArray(0);
}

void ParticleMgr::ReleaseIfCreated()
{
    if (g_Manager)
        g_Manager->ReleaseAll();
}

void ParticleMgr::ReleaseAll()
{
    for (ParticleSystem* system : m_systems)
    {
        system->ReleaseGL();
        delete system;
    }
    m_systems.clear();
    for (ParticleProgram* program : {&g_RenderProgram, &g_UpdateProgram})
    {
        if (program->id != 0)
            glDeleteProgram(program->id);
        *program = ParticleProgram();
    }
    m_renderProgramId = 0;
    m_projLoc = m_viewLoc = m_quad1Loc = m_quad2Loc = -1;
}
} // namespace ZENDAR
