// One GPU particle system: a copy of a particle effect and two buffers of particle records that the update pass
// runs through the update shader with transform feedback, one into the other, every frame. Owners start a system
// through ParticleMgr by effect name, place it and switch it on and off; only the manager frees it.
#pragma once

#include "engine/ParticleEffect.h"
#include "platform/GLApi.h"

#include <glm/glm.hpp>

namespace ZENDAR
{
class ParticleMgr;
class Texture;

// The locations of the update program's 26 uniforms, and the program they were taken from.
struct ParticleUpdateUniforms
{
    GLint spawnMin = -1, spawnRange = -1, spawnOffset = -1, direction = -1, directionMin = -1, directionOffset = -1,
          speed = -1, speedOffset = -1, acceleration = -1, lifeTimeMin = -1, lifeTimeRange = -1, size = -1,
          scaleFactor = -1, sizeOffset = -1, color = -1, colorRate = -1, colorOffset = -1, affectorStrength1 = -1,
          affectorStrength2 = -1, position = -1, affectorPosition1 = -1, affectorPosition2 = -1,
          parentVelocity = -1, time = -1, numberGenerate = -1, randomSeed = -1;
    GLuint program = 0;

    // Looks every uniform up in program; all -1 for program 0.
    void Init(GLuint updateProgram);
};

// What the update uniforms of an active system receive, worked out on the CPU.
struct ParticleUpdateValues
{
    glm::vec3 spawnMin, spawnRange;
    float spawnOffset;
    glm::vec3 direction, directionMin, directionOffset;
    float speed, speedOffset;
    glm::vec3 acceleration;
    float lifeTimeMin, lifeTimeRange, size, scaleFactor, sizeOffset;
    glm::vec3 color, colorRate, colorOffset;
    float affectorStrength1, affectorStrength2;
    glm::vec3 position, affectorPosition1, affectorPosition2, parentVelocity;
};

// Size and colour change per second over the effect's lifetime. A lifetime that is not above 0 changes nothing
// (instead of dividing by it and handing the shader infinities or NaN).
ParticleUpdateValues ComputeUpdateValues(const GRAPHICS::ParticleEffect& effect, const glm::vec3& systemPosition,
                                         const glm::vec3& parentVelocity);

// The update shader's random seed: three rand() draws, each scaled to [0, 1] by RAND_MAX, mapped to [-10, 10] and
// stored in reverse order of drawing.
glm::vec3 DrawRandomSeed();

class ParticleSystem
{
public:
    // The GPU record: position, velocity, colour (3 floats each), remaining lifetime, size (floats), type (int32).
    static constexpr int kRecordBytes = 48;
    static constexpr int kMaxParticles = 512;
    static constexpr int kBufferBytes = kRecordBytes * kMaxParticles; // 24,576
    // The update geometry shader writes the emitter and at most this many new particles per pass, which keeps its
    // output within the smallest geometry output limit OpenGL 3.3 guarantees.
    static constexpr unsigned int kMaxEmissionPerPass = 63;

    // Whether Init may take transform-feedback objects where the context has them (tests of the 3.3 path clear it).
    static inline bool s_FeedbackObjectsAllowed = true;

    // The built-in effect; no GL work (Init does that).
    ParticleSystem();
    ~ParticleSystem();
    ParticleSystem(const ParticleSystem&) = delete;
    ParticleSystem& operator=(const ParticleSystem&) = delete;

    // Inactive, owned by owner; the uniform locations, the query, both buffers with one all-zero record (the
    // emitter, type 0) and their vertex arrays; the default texture. Always true.
    bool Init(ParticleMgr* owner);
    // Uploads the update uniforms; nothing for an inactive system.
    void SetUpdateUniforms();
    // One emission step of t seconds: at most one emission per pass, the rest of the time carries over; a limited
    // effect counts its emissions. Returns the number of particles to make.
    unsigned int ScheduleEmission(float t);
    // The transform-feedback pass from the current buffer into the other, with the update program current.
    void RunUpdatePass();
    // The same in two halves, so the manager asks for every system's pass before any count is needed. Where the
    // context has transform-feedback objects (OpenGL 4.0), each buffer keeps the count its last pass wrote, the
    // next pass and the draw take it from there, and Finish reads nothing: reading a count waits until the
    // renderer has finished all it was asked, which the software renderer does in a round trip of its rasterizer
    // threads. Otherwise Finish reads every count, once for all systems.
    void StartUpdatePass();
    void FinishUpdatePass();
    // The particles in the current buffer, the emitter first. Where the renderer keeps the count, the last pass's
    // is read here, or at the next pass, by when the frame that asked for it is done and the read waits for nothing.
    GLuint ParticleCount();
    // Draws the current buffer's particles as points; its vertex array must be bound.
    void DrawPoints();
    // Frees the GL objects (the manager does this when it destroys the system).
    void ReleaseGL();

    Texture* m_texture = nullptr;
    ParticleMgr* m_owner = nullptr;
    int m_currentBuffer = 0;
    GLuint m_query = 0;
    GLuint m_buffers[2] = {0, 0};
    GLuint m_vertexArrays[2] = {0, 0};
    // Per buffer, the transform-feedback object that writes into it (none without OpenGL 4.0, when the context's
    // own binding is used and the target buffer is bound afresh on every pass), and whether a pass has written it
    // (the first buffer starts with the emitter alone, which no pass wrote).
    GLuint m_feedbacks[2] = {0, 0};
    bool m_written[2] = {false, false};
    float m_emitTimer = 0.0f;
    glm::vec3 m_position{0.0f};
    glm::vec3 m_parentVelocity{0.0f};
    GRAPHICS::ParticleEffect m_effect;
    bool m_isActive = false;
    ParticleUpdateUniforms m_uniforms;

private:
    // Takes the count of the last pass from its query, if one is waiting; a pass that wrote nothing failed, and the
    // buffer it read from (which still holds the particles and the emitter) becomes current again.
    void ReadPendingCount();

    GLuint m_particleCount = 0;
    bool m_countPending = false;
};

// The effect a system runs when its name is not in the list.
GRAPHICS::ParticleEffect DefaultParticleEffect();
} // namespace ZENDAR
