/*
 * Keeps each system's particles in two GPU buffers and steps them by drawing the current buffer as
 * points through the update shader, with transform feedback capturing the result in the other one.
 * Init must come first, and for a step the update program must be in use with its uniforms set.
 * StartUpdatePass then issues the pass, and the buffers change roles either at once, where
 * feedback objects exist, or when the written count is read. m_currentBuffer, m_written and
 * m_countPending carry that state between passes, and a pass that wrote nothing is undone through
 * them.
 */
#include "engine/ParticleSystem.h"

#include "engine/ParticleMgr.h"
#include "engine/TextureMgr.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace ZENDAR
{
void ParticleUpdateUniforms::Init(GLuint updateProgram)
{
    program = updateProgram;
    // A name the linked program does not use also gives -1, and glUniform calls ignore location
    // -1, so uploads need no check of their own.
    auto at = [&](const char* name) { return updateProgram ? glGetUniformLocation(updateProgram, name) : -1; };
    spawnMin = at("spawnMin");
    spawnRange = at("spawnRange");
    spawnOffset = at("spawnOffset");
    direction = at("direction");
    directionMin = at("directionMin");
    directionOffset = at("directionOffset");
    speed = at("speed");
    speedOffset = at("speedOffset");
    acceleration = at("acceleration");
    lifeTimeMin = at("LifeTimeMin");
    lifeTimeRange = at("LifeTimeRange");
    size = at("Size");
    scaleFactor = at("fScaleFactor");
    sizeOffset = at("sizeOffset");
    color = at("Color");
    colorRate = at("colorRate");
    colorOffset = at("colorOffset");
    affectorStrength1 = at("affectorStrength1");
    affectorStrength2 = at("affectorStrength2");
    position = at("Position");
    affectorPosition1 = at("affectorPosition1");
    affectorPosition2 = at("affectorPosition2");
    parentVelocity = at("parentVelocity");
    time = at("time");
    numberGenerate = at("NUMBER_GENERATE");
    randomSeed = at("vRandomSeed");
}

namespace
{
// Transform-feedback objects are core from OpenGL 4.0; the game asks for a 3.3 context and takes them where the
// context it got has them.
bool HasFeedbackObjects()
{
    // Stays 0 if the query fails, which selects the path without feedback objects.
    GLint major = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    return major >= 4 && glGenTransformFeedbacks != nullptr && glBindTransformFeedback != nullptr &&
           glDrawTransformFeedback != nullptr && glDeleteTransformFeedbacks != nullptr;
}

float AffectorSign(unsigned int mode)
{
    // Any mode but 1 and 2 switches the affector off: strength 3 is uploaded as 3 in mode 1, as -3
    // in mode 2 and as 0 in mode 0.
    return mode == 1 ? 1.0f : mode == 2 ? -1.0f : 0.0f;
}

void Upload(GLint location, const glm::vec3& v)
{
    glUniform3f(location, v.x, v.y, v.z);
}
} // namespace

ParticleUpdateValues ComputeUpdateValues(const GRAPHICS::ParticleEffect& e, const glm::vec3& systemPosition,
                                         const glm::vec3& parentVelocity)
{
    ParticleUpdateValues v;
    // This comes to the longest lifetime, so the rates are spread over that: with lifetimes 2 to 5
    // and size 10 to 0, scaleFactor is -10 / 5 = -2 per second.
    const float lifetime = e.lifeTimeMin + (e.lifeTimeMax - e.lifeTimeMin);
    const float perSecond = lifetime > 0.0f ? 1.0f / lifetime : 0.0f; // also false for NaN
    v.spawnMin = e.spawnMin;
    v.spawnRange = e.spawnMax - e.spawnMin;
    v.spawnOffset = e.spawnOffset;
    v.direction = e.direction;
    v.directionMin = e.directionMin;
    v.directionOffset = e.directionMax - e.directionMin;
    v.speed = e.speed;
    v.speedOffset = e.speedOffset;
    v.acceleration = e.acceleration;
    v.lifeTimeMin = e.lifeTimeMin;
    v.lifeTimeRange = e.lifeTimeMax - e.lifeTimeMin;
    v.size = e.sizeStart;
    v.scaleFactor = (e.sizeEnd - e.sizeStart) * perSecond;
    v.sizeOffset = e.sizeOffset;
    v.color = e.colorStart;
    v.colorRate = (e.colorEnd - e.colorStart) * perSecond;
    v.colorOffset = e.colorOffset;
    v.affectorStrength1 = e.affectorStrength1 * AffectorSign(e.affectorMode1);
    v.affectorStrength2 = e.affectorStrength2 * AffectorSign(e.affectorMode2);
    // The effect's position is an offset from the system: (0, 0, -30) in a system at (0, 0, 10)
    // spawns around (0, 0, -20). The affector positions below are passed on without that shift.
    v.position = e.position + systemPosition;
    v.affectorPosition1 = e.affectorPosition1;
    v.affectorPosition2 = e.affectorPosition2;
    v.parentVelocity = parentVelocity;
    return v;
}

glm::vec3 DrawRandomSeed()
{
    const float scale = 1.0f / static_cast<float>(RAND_MAX);
    // Separate statements fix the order of the draws; as constructor arguments the rand() calls
    // could run in any order. A scaled draw of 0.75 becomes 20 * 0.75 - 10 = 5.
    const float r1 = static_cast<float>(std::rand()) * scale;
    const float r2 = static_cast<float>(std::rand()) * scale;
    const float r3 = static_cast<float>(std::rand()) * scale;
    return glm::vec3(20.0f * r3 - 10.0f, 20.0f * r2 - 10.0f, 20.0f * r1 - 10.0f);
}

// One particle per second without end, since emission mode 0 never looks at emissionCount. Both
// lifetimes are 5, so green rises by 1 / 5 = 0.2 per second while the size stays at 10.
GRAPHICS::ParticleEffect DefaultParticleEffect()
{
    GRAPHICS::ParticleEffect e;
    e.name = "default effect";
    e.lifeTimeMin = 5.0f;
    e.lifeTimeMax = 5.0f;
    e.emissionMode = 0;
    e.emissionAmount = 1;
    e.emissionRate = 1.0f;
    e.emissionCount = 5;
    e.position = glm::vec3(0.0f, 0.0f, -30.0f);
    e.direction = glm::vec3(0.0f, 1.0f, 0.0f);
    e.speed = 5.0f;
    e.colorStart = glm::vec3(1.0f, 0.0f, 0.0f);
    e.colorEnd = glm::vec3(1.0f, 1.0f, 0.0f);
    e.sizeStart = 10.0f;
    e.sizeEnd = 10.0f;
    e.isLightSource = true;
    e.textureName = "TEX_METALBALL2";
    return e;
}

ParticleSystem::ParticleSystem() : m_effect(DefaultParticleEffect()) {}

// Frees no GL objects; ReleaseGL has to run before this, while the context exists.
ParticleSystem::~ParticleSystem() = default;

// Overwrites the GL names without freeing them, so a system that already holds objects needs
// ReleaseGL first.
bool ParticleSystem::Init(ParticleMgr* owner)
{
    m_isActive = false;
    m_owner = owner;
    // The locations hold only for the program that exists now; after a rebuild they must be looked
    // up again.
    m_uniforms.Init(ParticleMgr::UpdateProgram().id);

    // Without GL entry points (no context, as in the unit tests) the system is only its effect and emitter: the
    // objects that own systems can be built and driven, and the update and draw passes never run there.
    if (glGenQueries == nullptr)
    {
        m_texture = TextureMgr::Instance().GetTexture("TEX_METALBALL2");
        m_currentBuffer = 0;
        m_particleCount = 1;
        return true;
    }

    glGenQueries(1, &m_query);
    glGenBuffers(2, m_buffers);
    glGenVertexArrays(2, m_vertexArrays);
    m_written[0] = m_written[1] = false;
    m_countPending = false;
    unsigned char emitter[kRecordBytes];
    std::memset(emitter, 0, sizeof emitter);
    for (int i = 0; i < 2; ++i)
    {
        glBindVertexArray(m_vertexArrays[i]);
        // glVertexAttribPointer stores the buffer bound at the time of the call in the vertex
        // array, so both binds must come before the pointers below.
        glBindBuffer(GL_ARRAY_BUFFER, m_buffers[i]);
        // Feedback cannot grow a buffer, so the full 512 records are allocated here. Only the
        // first is given contents, which is why the particle count starts at 1.
        glBufferData(GL_ARRAY_BUFFER, kBufferBytes, nullptr, GL_DYNAMIC_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, kRecordBytes, emitter);
        for (GLuint attribute = 0; attribute < 6; ++attribute)
            glEnableVertexAttribArray(attribute);
        const auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kRecordBytes, at(0));  // position
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, kRecordBytes, at(12)); // velocity
        glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, kRecordBytes, at(24)); // colour
        glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, kRecordBytes, at(36)); // remaining lifetime
        glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, kRecordBytes, at(40)); // size
        glVertexAttribPointer(5, 1, GL_INT, GL_FALSE, kRecordBytes, at(44));   // type, as a float in the shader
    }
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    if (s_FeedbackObjectsAllowed && HasFeedbackObjects())
    {
        glGenTransformFeedbacks(2, m_feedbacks);
        for (int i = 0; i < 2; ++i)
        {
            glBindTransformFeedback(GL_TRANSFORM_FEEDBACK, m_feedbacks[i]);
            // The binding is stored in the feedback object bound just above, so a pass later needs
            // to bind only the object.
            glBindBufferBase(GL_TRANSFORM_FEEDBACK_BUFFER, 0, m_buffers[i]);
        }
        glBindTransformFeedback(GL_TRANSFORM_FEEDBACK, 0);
    }

    m_texture = TextureMgr::Instance().GetTexture("TEX_METALBALL2");
    m_currentBuffer = 0;
    m_particleCount = 1;
    return true;
}

// The glUniform calls write to the program in use, which must be the one m_uniforms was taken
// from. The uniforms time, NUMBER_GENERATE and vRandomSeed are not set here and have to be
// supplied separately for the pass.
void ParticleSystem::SetUpdateUniforms()
{
    // The program then keeps the values uploaded before, which may be another system's.
    if (!m_isActive)
        return;
    const ParticleUpdateValues v = ComputeUpdateValues(m_effect, m_position, m_parentVelocity);
    const ParticleUpdateUniforms& u = m_uniforms;
    Upload(u.spawnMin, v.spawnMin);
    Upload(u.spawnRange, v.spawnRange);
    glUniform1f(u.spawnOffset, v.spawnOffset);
    Upload(u.direction, v.direction);
    Upload(u.directionMin, v.directionMin);
    Upload(u.directionOffset, v.directionOffset);
    glUniform1f(u.speed, v.speed);
    glUniform1f(u.speedOffset, v.speedOffset);
    Upload(u.acceleration, v.acceleration);
    glUniform1f(u.lifeTimeMin, v.lifeTimeMin);
    glUniform1f(u.lifeTimeRange, v.lifeTimeRange);
    glUniform1f(u.size, v.size);
    glUniform1f(u.scaleFactor, v.scaleFactor);
    glUniform1f(u.sizeOffset, v.sizeOffset);
    Upload(u.color, v.color);
    Upload(u.colorRate, v.colorRate);
    Upload(u.colorOffset, v.colorOffset);
    glUniform1f(u.affectorStrength1, v.affectorStrength1);
    glUniform1f(u.affectorStrength2, v.affectorStrength2);
    Upload(u.position, v.position);
    Upload(u.affectorPosition1, v.affectorPosition1);
    Upload(u.affectorPosition2, v.affectorPosition2);
    Upload(u.parentVelocity, v.parentVelocity);
}

unsigned int ParticleSystem::ScheduleEmission(float t)
{
    m_emitTimer += t;
    // Written as a negation so that a NaN timer emits nothing. With a rate of 1 and steps of 0.4
    // the timer reaches 0.4, 0.8 and 1.2; the third call emits and leaves 0.2.
    if (!(m_emitTimer >= m_effect.emissionRate))
        return 0;
    m_emitTimer -= m_effect.emissionRate;
    unsigned int n = 0;
    // Mode 0 emits without limit. Other modes count in this system's own copy of the effect: from
    // 0 with a maximum of 3, three emissions happen and later ones return 0.
    if (m_effect.emissionMode == 0)
        n = m_effect.emissionAmount;
    else if (m_effect.emissionCount < m_effect.maxEmissionCount)
    {
        n = m_effect.emissionAmount;
        ++m_effect.emissionCount;
    }
    // The excess is dropped, not carried over: an amount of 100 gives 63 particles and still
    // counts as one emission.
    return std::min(n, kMaxEmissionPerPass);
}

void ParticleSystem::RunUpdatePass()
{
    // The points are wanted only in the buffer, not on screen. The two halves leave this state
    // alone, so a caller using them directly must switch it on around StartUpdatePass and off
    // again before drawing.
    glEnable(GL_RASTERIZER_DISCARD);
    StartUpdatePass();
    glDisable(GL_RASTERIZER_DISCARD);
    FinishUpdatePass();
}

void ParticleSystem::StartUpdatePass()
{
    // Must come before the target is chosen, since reading the count can change m_currentBuffer,
    // and before glBeginQuery, which reuses the query and would lose the earlier result.
    ReadPendingCount();
    const int target = 1 - m_currentBuffer;
    glBindVertexArray(m_vertexArrays[m_currentBuffer]);
    glEnableVertexAttribArray(1); // the draw pass switches velocity off
    if (m_feedbacks[target])
        glBindTransformFeedback(GL_TRANSFORM_FEEDBACK, m_feedbacks[target]);
    else
        glBindBufferBase(GL_TRANSFORM_FEEDBACK_BUFFER, 0, m_buffers[target]);
    glBeginQuery(GL_TRANSFORM_FEEDBACK_PRIMITIVES_WRITTEN, m_query);
    glBeginTransformFeedback(GL_POINTS);
    // Reads the current buffer while the other is written. No count is pending at this point, so
    // this cannot try to read the query that is still running.
    DrawPoints();
    glEndTransformFeedback();
    glEndQuery(GL_TRANSFORM_FEEDBACK_PRIMITIVES_WRITTEN);
    // Back to the context's own binding, so that later feedback bindings do not alter this
    // system's object or leave its buffer attached.
    if (m_feedbacks[target])
        glBindTransformFeedback(GL_TRANSFORM_FEEDBACK, 0);
    else
        glBindBufferBase(GL_TRANSFORM_FEEDBACK_BUFFER, 0, 0);
    glBindVertexArray(0);
    m_countPending = true;
    if (m_feedbacks[target])
    {
        // The draws from here on take the count the renderer keeps in the target's object.
        m_written[target] = true;
        // Switches before the count is known, so nothing has to wait; ReadPendingCount switches
        // back if the pass turns out to have written nothing.
        m_currentBuffer = target;
    }
}

void ParticleSystem::FinishUpdatePass()
{
    // Both feedback objects are made together, so the first stands for the pair. Without them the
    // buffers change roles only in this read, so it must happen before the draw.
    if (!m_feedbacks[0])
        ReadPendingCount();
}

void ParticleSystem::ReadPendingCount()
{
    if (!m_countPending)
        return;
    // Cleared first, so each pass's result is applied once; a second read would switch the buffers
    // again.
    m_countPending = false;
    GLuint written = 0;
    glGetQueryObjectuiv(m_query, GL_QUERY_RESULT, &written);
    // The update shader always passes the emitter on, so a pass that wrote nothing failed: keeping the old buffer
    // keeps the emitter, and the system runs again once the pass works.
    const bool switched = m_feedbacks[0] != 0; // the pass made its target current already
    if (written > 0)
    {
        // On the path without feedback objects, a pass from buffer 0 that wrote 40 points gives
        // count 40 and makes buffer 1 current. On failure the old count stays, matching the buffer
        // that was read.
        m_particleCount = std::min<GLuint>(written, kMaxParticles);
        if (!switched)
            m_currentBuffer = 1 - m_currentBuffer;
    }
    else if (switched)
    {
        // The target's object now holds an empty count, so DrawPoints must not use it. After a
        // failed pass from 0 into 1, buffer 0 is current again with its own m_written flag
        // untouched.
        m_written[m_currentBuffer] = false;
        m_currentBuffer = 1 - m_currentBuffer;
    }
}

// May move m_currentBuffer back after a failed pass, so choose the vertex array after this call.
GLuint ParticleSystem::ParticleCount()
{
    ReadPendingCount();
    return m_particleCount;
}

void ParticleSystem::DrawPoints()
{
    // A written buffer is drawn with the count held in its feedback object, without a read by the
    // CPU. The first pass after Init takes the other branch and draws the single emitter record.
    if (m_feedbacks[m_currentBuffer] && m_written[m_currentBuffer])
        glDrawTransformFeedback(GL_POINTS, m_feedbacks[m_currentBuffer]);
    else
        glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(ParticleCount()));
}

void ParticleSystem::ReleaseGL()
{
    // The checks also keep a system set up without GL entry points from calling them, as its names
    // are all 0.
    if (m_buffers[0] || m_buffers[1])
        glDeleteBuffers(2, m_buffers);
    if (m_vertexArrays[0] || m_vertexArrays[1])
        glDeleteVertexArrays(2, m_vertexArrays);
    if (m_query)
        glDeleteQueries(1, &m_query);
    if (m_feedbacks[0] || m_feedbacks[1])
        glDeleteTransformFeedbacks(2, m_feedbacks);
    // Zeroed names make a second call do nothing.
    m_buffers[0] = m_buffers[1] = m_vertexArrays[0] = m_vertexArrays[1] = m_query = 0;
    m_feedbacks[0] = m_feedbacks[1] = 0;
    m_written[0] = m_written[1] = false;
    m_countPending = false;
}
} // namespace ZENDAR
