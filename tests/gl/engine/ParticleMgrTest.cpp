// Particle systems on the GPU: emission by transform feedback read back from the buffers, the buffer limit, a
// broken update program, and the draw pass reaching the screen.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/ParticleMgr.h"
#include "engine/TextureMgr.h"
#include "support/SourceDir.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cstring>
#include <vector>

using ZENDAR::ParticleMgr;
using ZENDAR::ParticleSystem;

namespace
{
// One particle as transform feedback writes it, so a buffer can be copied straight into an array
// of these. Order and sizes have to match the captured outputs: eleven floats (44 bytes) and a
// 4-byte integer make 48.
struct Record
{
    float position[3], velocity[3], color[3], lifeTime, size;
    int32_t type;
};
static_assert(sizeof(Record) == ParticleSystem::kRecordBytes, "the GPU record is 48 bytes");

// Copies the records out of the buffer that m_currentBuffer selects. ParticleCount sizes the copy,
// so whatever lies beyond the live records is not read; the emitter is included.
std::vector<Record> ReadParticles(ParticleSystem& system)
{
    std::vector<Record> records(system.ParticleCount());
    glBindBuffer(GL_ARRAY_BUFFER, system.m_buffers[system.m_currentBuffer]);
    glGetBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(records.size() * sizeof(Record)), records.data());
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return records;
}

// A steady fountain: `amount` particles every pass of 0.1 s, living ten seconds.
void Fountain(ParticleSystem& system, unsigned int amount)
{
    GRAPHICS::ParticleEffect& e = system.m_effect;
    // Starting from the defaults keeps the effect the system was created with out of the expected
    // numbers.
    e = GRAPHICS::ParticleEffect();
    // Equal limits remove the spread, and ten seconds outlasts the longest test here (thirteen
    // passes, 1.3 s), so no count drops through age.
    e.lifeTimeMin = e.lifeTimeMax = 10.0f;
    e.emissionAmount = amount;
    e.emissionRate = 0.1f;
    e.direction = glm::vec3(0, 1, 0);
    e.speed = 0.5f;
    e.colorStart = e.colorEnd = glm::vec3(1.0f);
    e.sizeStart = e.sizeEnd = 0.5f;
    e.spawnMin = glm::vec3(-0.2f);
    e.spawnMax = glm::vec3(0.2f);
    system.m_isActive = true;
}

// Every case runs twice: with the count kept by the renderer (transform-feedback objects, OpenGL 4.0) and read back
// by a query after each pass, as on a 3.3 context.
class ParticleMgrTest : public testing::TestWithParam<bool>
{
protected:
    // The flag is set before the test body creates a system, because it decides whether that
    // system gets feedback objects. The update program is rebuilt for each test, which also
    // replaces a broken one left by a test that stopped early; the render program is built once
    // and shared.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.Ok());
        ParticleSystem::s_FeedbackObjectsAllowed = GetParam();
        ASSERT_TRUE(ParticleMgr::CreateUpdateProgram());
        ASSERT_TRUE(ParticleMgr::UpdateProgram().linked);
        m_mgr = ParticleMgr::GetInstance();
        if (!ParticleMgr::RenderProgram().built)
        {
            ASSERT_TRUE(ParticleMgr::CreateRenderProgram());
        }
        ASSERT_TRUE(ParticleMgr::RenderProgram().linked);
    }
    // The manager is one shared instance, so systems left in it would turn up in the next test's
    // m_systems and printed counts. The flag is static and would likewise carry over.
    void TearDown() override
    {
        m_mgr->destroyAllParticleSystem();
        ParticleSystem::s_FeedbackObjectsAllowed = true;
    }

    fixture::InSourceDir m_dir;
    ParticleMgr* m_mgr = nullptr;
};
} // namespace

TEST_P(ParticleMgrTest, EmitsByTransformFeedbackAndKeepsTheEmitterFirst)
{
    ParticleSystem* system = m_mgr->createParticleSystem("no such effect");
    ASSERT_EQ(system->ParticleCount(), 1u);
    EXPECT_EQ(system->m_feedbacks[0] != 0, GetParam()) << "the software renderer's context has OpenGL 4";
    EXPECT_EQ(system->m_effect.name, "default effect");
    Fountain(*system, 10);

    GLuint previous = system->ParticleCount();
    for (int pass = 0; pass < 5; ++pass)
    {
        m_mgr->Update(0.1f);
        EXPECT_GT(system->ParticleCount(), previous) << "pass " << pass;
        previous = system->ParticleCount();
    }
    // The emitter plus five passes of ten: 1 + 5 * 10 = 51.
    EXPECT_EQ(system->ParticleCount(), 51u);

    const std::vector<Record> records = ReadParticles(*system);
    EXPECT_EQ(records[0].type, 0) << "the emitter stays the first record";
    for (size_t i = 1; i < records.size(); ++i)
    {
        SCOPED_TRACE(i);
        // Written back as an integer: 1, not the bits of 1.0f.
        ASSERT_EQ(records[i].type, 1);
        // The oldest particles have been through four passes since their own, 0.4 s, so about 9.6
        // s remain; the bound of 9.0 leaves some room.
        EXPECT_GT(records[i].lifeTime, 9.0f);
        EXPECT_LE(records[i].lifeTime, 10.0f);
        EXPECT_GT(records[i].velocity[1], 0.0f);
        EXPECT_FLOAT_EQ(records[i].size, 0.5f);
    }
}

TEST_P(ParticleMgrTest, EmissionStaysWithinTheShaderAndBufferLimits)
{
    ParticleSystem* system = m_mgr->createParticleSystem("");
    Fountain(*system, 1000);
    // A rate of 0 puts no wait between emissions, so only the cap per pass holds back the 1000
    // asked for.
    system->m_effect.emissionRate = 0.0f;
    m_mgr->Update(0.1f);
    EXPECT_EQ(system->ParticleCount(), 1u + ParticleSystem::kMaxEmissionPerPass);
    for (int pass = 0; pass < 12; ++pass)
    {
        m_mgr->Update(0.1f);
        EXPECT_LE(system->ParticleCount(), GLuint(ParticleSystem::kMaxParticles));
    }
    // Growth has to end exactly at the capacity, and the emitter has to keep its place in a full
    // buffer.
    EXPECT_EQ(system->ParticleCount(), GLuint(ParticleSystem::kMaxParticles));
    EXPECT_EQ(ReadParticles(*system)[0].type, 0);
}

TEST_P(ParticleMgrTest, SwitchedOffSystemLosesItsParticlesButNotItsEmitter)
{
    ParticleSystem* system = m_mgr->createParticleSystem("");
    Fountain(*system, 10);
    m_mgr->Update(0.1f);
    m_mgr->Update(0.1f);
    ASSERT_EQ(system->ParticleCount(), 21u);
    // The particles have nearly ten seconds left, so the drop from 21 to 1 comes from the switch,
    // not from age. The emitter has to survive it, as it spawns the next ten once the system is on
    // again: 1 + 10 = 11.
    system->m_isActive = false;
    system->m_effect.emissionRate = 100.0f; // nothing new while off
    m_mgr->Update(0.1f);
    EXPECT_EQ(system->ParticleCount(), 1u);
    system->m_isActive = true;
    system->m_effect.emissionRate = 0.1f;
    m_mgr->Update(0.1f);
    EXPECT_EQ(system->ParticleCount(), 11u);
}

TEST_P(ParticleMgrTest, BrokenUpdateProgramSkipsThePassAndTheSystemRecovers)
{
    ParticleSystem* system = m_mgr->createParticleSystem("");
    Fountain(*system, 10);
    m_mgr->Update(0.1f);
    ASSERT_EQ(system->ParticleCount(), 11u);

    testing::internal::CaptureStderr();
    // The call returns true although the program does not link, so only the linked flag tells
    // whether it can be used.
    ASSERT_TRUE(ParticleMgr::CreateUpdateProgram("Resources\\Shaders\\Particle_update2.vert",
                                                 std::string(TOVALINE_FIXTURES_DIR) + "/particles/broken.geog"));
    EXPECT_FALSE(testing::internal::GetCapturedStderr().empty()) << "the compile log is shown";
    EXPECT_FALSE(ParticleMgr::UpdateProgram().linked);
    for (int pass = 0; pass < 3; ++pass)
        m_mgr->Update(0.1f);
    // A skipped pass leaves the count alone. The lost time is not made up either: the first good
    // pass below adds ten, 11 + 10 = 21, not forty.
    EXPECT_EQ(system->ParticleCount(), 11u);

    ASSERT_TRUE(ParticleMgr::CreateUpdateProgram());
    m_mgr->Update(0.1f);
    EXPECT_EQ(system->ParticleCount(), 21u);
}

TEST_P(ParticleMgrTest, DrawShowsActiveSystemsOnly)
{
    ZENDAR::Texture* white =
        ZENDAR::TextureMgr::Instance().LoadEntry({"TEX_PARTICLE_TEST", "Resources\\Textures\\White.png", "png"});
    ASSERT_NE(white, nullptr);
    ASSERT_NE(white->m_Name, 0u);

    ZENDAR::Camera& camera = ZENDAR::Camera::Instance();
    camera.m_Eye = glm::vec3(0, 0, 5);
    camera.m_Target = glm::vec3(0);
    camera.m_Up = glm::vec3(0, 1, 0);
    camera.m_View = glm::lookAt(camera.m_Eye, camera.m_Target, camera.m_Up);
    camera.m_Projection = glm::perspective(glm::radians(60.0f), 640.0f / 480.0f, 0.1f, 100.0f);

    ParticleSystem* system = m_mgr->createParticleSystem("");
    Fountain(*system, 40);
    system->m_effect.speed = 0.0f;
    system->m_texture = white;
    m_mgr->Update(0.1f);

    // The game draws with back faces culled.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Draws one frame on black and counts the pixels whose red is above 64. The clear makes each
    // count stand for its own frame.
    auto litPixels = [&] {
        glViewport(0, 0, 640, 480);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        m_mgr->Draw();
        glFinish();
        std::vector<unsigned char> pixels(640 * 480 * 4);
        glReadPixels(0, 0, 640, 480, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        int lit = 0;
        for (size_t i = 0; i < pixels.size(); i += 4)
            lit += pixels[i] > 64;
        return lit;
    };
    // Five units away, a 60 degree view is about 5.8 units high, so 480 pixels give some 83 per
    // unit. A half-unit square is then about 41 pixels wide, roughly 1700 in all, so even full
    // overlap passes the bound.
    EXPECT_GT(litPixels(), 1000) << "forty half-unit squares five units away";

    // The pass leaves the depth state as it found it.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    litPixels();
    GLboolean mask = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_TRUE(mask);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));

    // No update follows the switch, so the particles are still in the buffer and Draw itself has
    // to leave the system out.
    system->m_isActive = false;
    EXPECT_EQ(litPixels(), 0);
}

TEST_P(ParticleMgrTest, DestroyTakesOnlySystemsItHolds)
{
    ParticleSystem* kept = m_mgr->createParticleSystem("");
    // It lives on the stack and was never registered; deleting it would free memory that did not
    // come from the heap.
    ParticleSystem stranger;
    m_mgr->destroyParticleSystem(nullptr);
    m_mgr->destroyParticleSystem(&stranger);
    ASSERT_EQ(m_mgr->m_systems.size(), 1u);
    ParticleSystem* gone = m_mgr->createParticleSystem("");
    ParticleSystem* last = m_mgr->createParticleSystem("");
    m_mgr->destroyParticleSystem(gone);
    EXPECT_EQ(m_mgr->m_systems, (std::vector<ParticleSystem*>{kept, last}));

    testing::internal::CaptureStdout();
    m_mgr->destroyAllParticleSystem();
    // The second call meets an emptied list and has to report zeros, not destroy the same systems
    // again.
    m_mgr->destroyAllParticleSystem();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "destroyAllParticleSystem()\nsize: 2\ndestroyCount: 2\n"
              "destroyAllParticleSystem()\nsize: 0\ndestroyCount: 0\n");
}

TEST_P(ParticleMgrTest, OnlyANamedEffectThatIsMissingIsReported)
{
    testing::internal::CaptureStdout();
    m_mgr->createParticleSystem("");
    const std::string unnamed = testing::internal::GetCapturedStdout();
    testing::internal::CaptureStdout();
    m_mgr->createParticleSystem("no such effect");
    const std::string missing = testing::internal::GetCapturedStdout();
    EXPECT_EQ(unnamed.find("not found"), std::string::npos) << unnamed;
    EXPECT_NE(missing.find("Particle Effect \"no such effect\" not found!"), std::string::npos) << missing;
}

INSTANTIATE_TEST_SUITE_P(CountSource, ParticleMgrTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "KeptByTheRenderer" : "ReadBackEachPass";
                         });
