// Interactables under each ability and the guide beside a walking player, drawn in a real context the way the
// level draws them. Each test also leaves a picture of its scene (an uncompressed TGA under the system's temporary
// folder, "tovaline_screens") for a person to look at.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/FrameLoop.h"
#include "engine/GLUTWindow.h"
#include "engine/LightMgr.h"
#include "engine/Model.h"
#include "engine/ModelMgr.h"
#include "engine/ParticleMgr.h"
#include "engine/ShaderMgr.h"
#include "engine/TextureMgr.h"
#include "platform/GLApi.h"
#include "support/SourceDir.h"
#include "world/AI.h"
#include "world/Baka.h"
#include "world/Companion.h"
#include "world/Environment.h"
#include "world/GFXComponent.h"
#include "world/GameObjMgr.h"
#include "world/Interactable.h"
#include "world/ModelVolumes.h"
#include "world/PHYComponent.h"
#include "world/PhysicsMgr.h"
#include "world/Player.h"
#include "world/RegisterObjectCreators.h"
#include "support/TempDir.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

using namespace ZENDAR;

namespace
{
// Builds small scenes from XML text, runs them through the real object, physics and particle
// managers, and checks both object state and the pixels that reach the framebuffer. The fixture
// loads shaders, textures, models and lights first; Load then turns a layout into live objects,
// Frame advances them, Draw renders them, and Picture reads the result back for sampling at points
// found by ToScreen. The managers are process-wide singletons, so everything a test creates there
// has to be removed in TearDown before the next test counts or draws objects.
constexpr int kWidth = 640, kHeight = 480;

// Returns only the attributes, without brackets, so each caller can add its own element name and
// extra attributes. One scale serves all three axes, which is why the walking test has to widen
// its floor after loading.
std::string CommonAttributes(const std::string& cls, const std::string& id, const std::string& model,
                             const std::string& texture, const glm::vec3& p, float scale)
{
    char text[512];
    // snprintf stops at the end of the array, so a longer text would lose its last attributes
    // without an error; ids have to stay short.
    std::snprintf(text, sizeof text,
                  "ClassName=\"%s\" GO_ID=\"%s\" Model_ID=\"%s\" Tex_ID=\"%s\" IsAlive=\"1\" AlphaVal=\"1\" "
                  "ScaleVecX=\"%g\" ScaleVecY=\"%g\" ScaleVecZ=\"%g\" RotVecX=\"0\" RotVecY=\"30\" RotVecZ=\"0\" "
                  "Grav_On=\"0\" PosX=\"%g\" PosY=\"%g\" PosZ=\"%g\" VelX=\"0\" VelY=\"0\" VelZ=\"0\"",
                  cls.c_str(), id.c_str(), model.c_str(), texture.c_str(), scale, scale, scale, p.x, p.y, p.z);
    return text;
}

std::string InteractableElement(const std::string& id, const glm::vec3& p, unsigned abilities, float maxScale,
                                const std::vector<glm::vec3>& waypoints)
{
    // The id doubles as the XML element name and the GO_ID, so it must be a valid XML name,
    // without spaces.
    std::string e = "<" + id + " " + CommonAttributes("Interactable", id, "MODEL_CUBE", "TEX_EMPTY", p, 1.0f);
    char text[512];
    std::snprintf(text, sizeof text,
                  " ActiveAbilities=\"%u\" MinScale=\"1\" MaxScale=\"%g\" ScaleFactor=\"3\" ScaleAbilityDelay=\"0\" "
                  "IsCollidable=\"1\" EtherealAbilityDelay=\"0\" WaitLimit=\"1\" WaypointSpeed=\"2\" "
                  "MotionAbilityDelay=\"0\" WaypointTimer=\"0\" NumOfWaypoint=\"%zu\"",
                  abilities, maxScale, waypoints.size());
    e += text;
    for (size_t i = 0; i < waypoints.size(); ++i)
    {
        // Waypoints are numbered from 1 in the layout but from 0 in the vector: the mover's second
        // point, at index 1, becomes WaypointName2="W2" Waypoint2X="2.25" Waypoint2Y="2.5"
        // Waypoint2Z="0".
        std::snprintf(text, sizeof text, " WaypointName%zu=\"W%zu\" Waypoint%zuX=\"%g\" Waypoint%zuY=\"%g\" Waypoint%zuZ=\"%g\"",
                      i + 1, i + 1, i + 1, waypoints[i].x, i + 1, waypoints[i].y, i + 1, waypoints[i].z);
        e += text;
    }
    return e + "/>\n";
}

// Gives window pixels with the origin at the bottom left, the same as glReadPixels, so the result
// can index a Picture directly. The point must lie in front of the camera, or the division by w
// gives a meaningless place. With the camera from SetUp, (-4.5, 1, 0) has ndc of about (-0.65,
// -0.10) and lands near pixel (112, 217).
glm::vec2 ToScreen(const glm::vec3& p)
{
    const Camera& camera = Camera::Instance();
    const glm::vec4 clip = camera.m_Projection * camera.m_View * glm::vec4(p, 1.0f);
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    return glm::vec2((ndc.x * 0.5f + 0.5f) * kWidth, (ndc.y * 0.5f + 0.5f) * kHeight);
}

struct Picture
{
    std::vector<unsigned char> rgba = std::vector<unsigned char>(kWidth * kHeight * 4);

    // A row is 640 * 4 = 2560 bytes, a multiple of OpenGL's default pack alignment of 4, so rows
    // follow each other without padding, as the index in At expects.
    void Read() { glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data()); }
    glm::ivec3 At(int x, int y) const
    {
        // There is no range check. Pixel (2, 1) starts at byte (640 + 2) * 4 = 2568; an x past the
        // right edge would read from the next row up.
        const unsigned char* p = &rgba[(y * kWidth + x) * 4];
        return glm::ivec3(p[0], p[1], p[2]);
    }
    glm::ivec3 At(const glm::vec2& p) const { return At(int(p.x), int(p.y)); }
    // Pixels along the row through p that differ from the background, counted outward both ways.
    int RunWidth(const glm::vec2& p, const glm::ivec3& background) const
    {
        int width = 0;
        // The rightward scan counts the starting pixel and the leftward one begins just beside it,
        // so no pixel is counted twice. Each scan ends at the first exact background pixel, so
        // neighbouring objects need clear background between them.
        for (int x = int(p.x); x < kWidth && At(x, int(p.y)) != background; ++x)
            ++width;
        for (int x = int(p.x) - 1; x >= 0 && At(x, int(p.y)) != background; --x)
            ++width;
        return width;
    }
    void Save(const std::string& name) const
    {
        const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tovaline_screens";
        std::filesystem::create_directories(dir);
        // Binary mode matters: in text mode Windows would write a byte of value 10 as two bytes
        // and shift every pixel after it.
        std::ofstream out(dir / name, std::ios::binary);
        // Width and height are split into low and high bytes, low first: 640 becomes 128 and 2,
        // and 480 becomes 224 and 1.
        const unsigned char header[18] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, (unsigned char)(kWidth & 255),
                                          (unsigned char)(kWidth >> 8), (unsigned char)(kHeight & 255),
                                          (unsigned char)(kHeight >> 8), 32, 0x28};
        out.write(reinterpret_cast<const char*>(header), sizeof header);
        // The read starts at the bottom row; the file starts at the top one.
        for (int y = kHeight - 1; y >= 0; --y)
            for (int x = 0; x < kWidth; ++x)
            {
                const unsigned char* p = &rgba[(y * kWidth + x) * 4];
                // TGA stores blue first. Alpha is written as 255 so that whatever alpha blending
                // left in the framebuffer does not make the picture see-through.
                const char bgra[4] = {char(p[2]), char(p[1]), char(p[0]), char(255)};
                out.write(bgra, 4);
            }
        std::printf("picture: %s\n", (dir / name).string().c_str());
    }
};

// Holds the common start and end of the scene tests. Googletest builds a new fixture for each
// test, but the singletons it fills live on between them.
class AbilityScene : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Checked first because the resource paths below are relative. A fatal failure here ends
        // SetUp, and googletest then skips the test body.
        ASSERT_TRUE(m_Here.Ok());
        // Googletest allows one capture per stream at a time, so both are ended below before Load
        // and Frame start their own. The stderr text is dropped; stdout is kept in m_Log.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        ShaderMgr& shaders = ShaderMgr::Instance();
        ASSERT_TRUE(shaders.LoadShaders("Resources\\Config\\ShaderFileList.txt"));
        shaders.InitMainUniforms();
        const GLuint main = shaders.MainProgramName();
        // Uniform locations belong to a linked program, so they can be asked for only after
        // LoadShaders. A name the program does not use gives -1, which glUniform calls ignore.
        shaders.m_SilhouetteShaderLoc = glGetUniformLocation(main, "silhouetteShader");
        shaders.m_SilhouetteColLoc = glGetUniformLocation(main, "SilhouetteCol");
        shaders.m_SilhouetteSizeLoc = glGetUniformLocation(main, "SilhouetteSize");
        TextureMgr& textures = TextureMgr::Instance();
        for (const char* list : {"Resources\\Config\\StartupTextureFileList.txt",
                                 "Resources\\Config\\Texture3DFileList.txt",
                                 "Resources\\Config\\TextureParticleList.txt"})
            textures.LoadTextureList(list);
        ModelMgr::Instance().LoadModels("Resources\\Config\\ModelFileList_Primitives.txt");
        ModelMgr::Instance().LoadModels("Resources\\Config\\ModelFileList_NonPrimitives.txt");
        LightMgr::Instance().LoadLightsFromFile("Resources\\XML\\Lights\\SampleLights.xml");
        ParticleMgr::CreateUpdateProgram();
        ParticleMgr::GetInstance()->LoadEffects();
        // Has to come before Load, whose layouts name the class of each object to create.
        RegisterObjectCreators();
        testing::internal::GetCapturedStderr();
        m_Log = testing::internal::GetCapturedStdout();

        GLUTWindow::Instance().m_WinWidth = kWidth;
        GLUTWindow::Instance().m_WinHeight = kHeight;
        // The viewport must match kWidth and kHeight, because ToScreen and Picture compute pixels
        // from those constants.
        glViewport(0, 0, kWidth, kHeight);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        // While blending is on, a fragment with alpha 0.7 contributes 0.7 of its own colour and
        // lets 0.3 of the colour behind it through.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        Camera& camera = Camera::Instance();
        // From 9 units away a 60 degree view shows about 5.2 units above and below the target and
        // 6.9 to each side, enough for the row of objects from x = -4.5 to 4.5.
        camera.m_Eye = glm::vec3(0, 1.5f, 9);
        camera.m_Target = glm::vec3(0, 1.5f, 0);
        camera.m_Up = glm::vec3(0, 1, 0);
        camera.m_View = glm::lookAt(camera.m_Eye, camera.m_Target, camera.m_Up);
        camera.m_Projection = glm::perspectiveFov(glm::radians(60.0f), float(kWidth), float(kHeight), 0.1f, 500.0f);
        // The matrices are written straight into the fields, so the change flags are raised by
        // hand too.
        camera.m_ViewChanged = camera.m_ProjectionChanged = true;
    }

    void TearDown() override
    {
        testing::internal::CaptureStdout();
        // Without this the objects of one test would still be in the maps when the next one loads
        // its layout, and the check for exactly five interactables could fail.
        GameObjMgr::Instance().DeleteAll();
        ParticleMgr::GetInstance()->destroyAllParticleSystem();
        LightMgr::Instance().DeleteAllLight();
        testing::internal::GetCapturedStdout();
    }

    void Load(const std::string& layout)
    {
        // A named local, so that the directory object outlives the load that reads the file from
        // it.
        const TempDir scratch;
        const std::string path = scratch.Write("ability_scene.xml", layout);
        testing::internal::CaptureStdout();
        GameObjMgr::Instance().CreateAndInitGameObjects(path);
        m_Log += testing::internal::GetCapturedStdout();
        PhysicsMgr& physics = PhysicsMgr::Instance();
        GameObjMgr& mgr = GameObjMgr::Instance();
        // Physics gets the addresses of the manager's own maps, not copies, so it sees the objects
        // now in them. This must be done before the first Frame, which steps the physics.
        physics.m_Interactables = &mgr.m_InteractableMap;
        physics.m_Props = &mgr.m_PropMap;
        physics.m_Environments = &mgr.m_EnvironmentMap;
        physics.m_Triggers = &mgr.m_TriggerMap;
        // As the level's start does: the player stands where the layout put it, at rest.
        testing::internal::CaptureStdout();
        Player::Instance().Reset();
        testing::internal::GetCapturedStdout();
    }

    // One level frame as the level state runs it: the player's own update, the companion, a physics step, the
    // hovers, every object, the particles.
    static void Frame(float dt)
    {
        testing::internal::CaptureStdout(); // the guide traces its states every frame
        g_LevelFrameTime = dt;
        // The player and the companion are handed the address of a double, the object manager that
        // of a float, so the same step is kept in both types.
        double step = dt;
        Player::Instance().Update(&step);
        Companion::Instance().Update(&step);
        PhysicsMgr::Instance().Step();
        UpdateHovers(GetHoverList(), dt);
        GameObjMgr::Instance().Update(&dt);
        ParticleMgr::GetInstance()->Update(dt);
        testing::internal::GetCapturedStdout();
    }

    static void Draw(const glm::vec3& clear)
    {
        glClearColor(clear.r, clear.g, clear.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        ShaderMgr::Instance().UseMainProgram();
        GameObjMgr::Instance().Draw();
        // Runs after the objects are drawn, so new light values first show in the following Draw.
        // That is why the tests draw twice before their first read.
        LightMgr::Instance().Update(Camera::Instance().m_Target);
        ParticleMgr::GetInstance()->Draw();
        glFinish();
    }

    // Built before SetUp and destroyed after TearDown, so it covers the whole test.
    fixture::InSourceDir m_Here;
    // Collects what loading printed, in SetUp and in Load, for use in failure messages.
    std::string m_Log;
};

TEST_F(AbilityScene, EachAbilityShowsOnItsObject)
{
    // Left to right: no ability, Dilate, Ethereal, Motion (rising to its second waypoint), Radiance.
    Load(InteractableElement("Plain", {-4.5f, 1, 0}, 0, 1, {}) +
         InteractableElement("Grown", {-2.25f, 1, 0}, Dilate, 1.6f, {}) +
         InteractableElement("Ghost", {0, 1, 0}, Ethereal, 1, {}) +
         InteractableElement("Mover", {2.25f, 1, 0}, Motion, 1, {{2.25f, 1, 0}, {2.25f, 2.5f, 0}}) +
         InteractableElement("Radiant", {4.5f, 1, 0}, Radiance, 1, {}));
    Player::Instance().m_PHYComponent->SetPosition(glm::vec3(0, -100, 0)); // out of the way
    GameObjMgr& mgr = GameObjMgr::Instance();
    // Fatal, because the lookups with at() below would throw for a missing object.
    ASSERT_EQ(mgr.m_InteractableMap.size(), 5u) << m_Log;
    // Ninety steps make 1.5 seconds. The mover has 1.5 units to rise at WaypointSpeed 2, about
    // 0.75 seconds, and should still be within its WaitLimit of 1 when the loop ends; a much
    // longer run could find it on its way again.
    for (int i = 0; i < 90; ++i)
        Frame(1.0f / 60.0f);

    Interactable& plain = *mgr.m_InteractableMap.at("Plain");
    Interactable& grown = *mgr.m_InteractableMap.at("Grown");
    Interactable& ghost = *mgr.m_InteractableMap.at("Ghost");
    Interactable& mover = *mgr.m_InteractableMap.at("Mover");
    Interactable& radiant = *mgr.m_InteractableMap.at("Radiant");
    // Full size is accepted from 96 percent of MaxScale: 1.6 * 0.96 = 1.536, less a little for
    // rounding.
    EXPECT_GE(grown.m_ScaleVec.x, 1.6f * 0.96f - 1e-4f);
    EXPECT_TRUE(grown.m_IsFullSize);
    EXPECT_NEAR(mover.m_PHYComponent->m_Position.y, 2.5f, 1e-4f) << "rests on its second waypoint";
    EXPECT_EQ(mover.m_StateMachine.GetStateName(), "wait");
    ASSERT_NE(mover.m_MotionParticles, nullptr);
    EXPECT_TRUE(mover.m_MotionParticles->m_isActive);
    EXPECT_EQ(mover.m_MotionParticles->m_effect.name, "MotionAura7");
    EXPECT_EQ(mover.m_MotionParticles->m_position, mover.m_PHYComponent->m_Position);
    EXPECT_GT(mover.m_MotionParticles->ParticleCount(), 1u) << "the aura has emitted";
    // An object without Motion still has a particle system, only an inactive one; the same holds
    // for the mover once its ability is removed.
    EXPECT_FALSE(plain.m_MotionParticles->m_isActive);
    EXPECT_FALSE(ghost.m_PHYComponent->m_IsCollidable);
    // Compared exactly, so the alpha must have reached its final value, not just be close to it.
    EXPECT_EQ(ghost.m_Alpha, 0.7f);
    for (Interactable* object : {&plain, &grown, &ghost, &mover, &radiant})
        ASSERT_NE(object->m_GFXComponent->m_Texture, nullptr) << object->m_GoInstID;

    const glm::vec3 magenta(1, 0, 1), green(0, 1, 0);
    Draw(magenta); // the lights reach the shader for the next draw
    Draw(magenta);
    // OpenGL keeps an error flag until it is read, so this also catches errors raised earlier, in
    // SetUp or while the frames ran.
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    Picture overMagenta;
    overMagenta.Read();
    overMagenta.Save("abilities.tga");
    // One draw is enough here, since the lights were already sent by the two before it.
    Draw(green);
    Picture overGreen;
    overGreen.Read();

    // Uses the current position and camera, so it matches a picture only as long as neither has
    // changed since that picture was drawn.
    const auto centre = [](Interactable& o) { return ToScreen(o.m_PHYComponent->m_Position); };
    // Each shows its ability's texture: orange for Dilate, green for Motion, grey for none and for Radiance.
    const glm::ivec3 dilate = overMagenta.At(centre(grown));
    // Only the order of the channels is tested, which leaves room for the lighting to change their
    // values.
    EXPECT_GT(dilate.r, dilate.g);
    EXPECT_GT(dilate.g, dilate.b);
    const glm::ivec3 motion = overMagenta.At(centre(mover));
    EXPECT_GT(motion.g, motion.r);
    EXPECT_GT(motion.g, motion.b);
    for (Interactable* grey : {&plain, &radiant})
    {
        const glm::ivec3 c = overMagenta.At(centre(*grey));
        // The spread between the strongest and weakest channel measures greyness: (120, 130, 110)
        // gives 20 and passes, while the magenta background gives 255.
        EXPECT_LT(std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}), 40) << grey->m_GoInstID;
    }
    // The ethereal object lets the background through; an opaque one does not.
    EXPECT_NE(overMagenta.At(centre(ghost)), overGreen.At(centre(ghost)));
    EXPECT_EQ(overMagenta.At(centre(plain)), overGreen.At(centre(plain)));
    // At full size the dilated object is wider on the screen than a plain one.
    const glm::ivec3 background(255, 0, 255);
    const int plainWidth = overMagenta.RunWidth(centre(plain), background);
    const int grownWidth = overMagenta.RunWidth(centre(grown), background);
    // Both runs include the dark rim, and the grown object may be at 96 percent of its size, so
    // the limit is below the 1.6 ratio of the scales. A plain width of 80 pixels asks for more
    // than 108.
    EXPECT_GT(grownWidth, plainWidth * 1.35f) << plainWidth << " " << grownWidth;
    // The silhouette pass leaves a dark rim just outside the plain object's own faces.
    int x = int(centre(plain).x);
    // Stops on the last pixel that is not background. The loop has no limit of its own and relies
    // on background showing between this object and the next.
    while (overMagenta.At(x + 1, int(centre(plain).y)) != background)
        ++x;
    const glm::ivec3 rim = overMagenta.At(x, int(centre(plain).y));
    EXPECT_LT(rim.r + rim.g + rim.b, 120) << rim.r << "," << rim.g << "," << rim.b;

    // Taking the abilities away gives the objects back their plain look, size and collision.
    grown.RemoveAbility(Dilate);
    ghost.RemoveAbility(Ethereal);
    mover.RemoveAbility(Motion);
    // One second for the changes to run back, since the size does not have to return at once.
    for (int i = 0; i < 60; ++i)
        Frame(1.0f / 60.0f);
    // Exact equality means shrinking must end precisely on MinScale, not just near it.
    EXPECT_EQ(grown.m_ScaleVec.x, 1.0f);
    EXPECT_TRUE(ghost.m_PHYComponent->m_IsCollidable);
    EXPECT_EQ(mover.m_StateMachine.GetStateName(), "none");
    EXPECT_FALSE(mover.m_MotionParticles->m_isActive);
    for (Interactable* object : {&grown, &ghost, &mover})
        EXPECT_EQ(object->m_GFXComponent->m_TextureID, "TEX_EMPTY");
}

// The player walks off along x; the guide leaves its idle spot, follows, and settles near the player again; the
// companion keeps close all the way.
TEST_F(AbilityScene, TheGuideAndTheCompanionFollowTheWalkingPlayer)
{
    const std::string floor = "<Floor " + CommonAttributes("Environment", "Floor", "MODEL_CUBE", "TEX_CHECKER",
                                                           {0, -0.5f, 0}, 1.0f) + "/>\n";
    const std::string player = "<Player " + CommonAttributes("Player", "Player", "MODEL_PLAYER", "TEX_WHITE",
                                                             {-4, 0.55f, 0}, 1.0f) + " ActiveAbilities=\"0\"/>\n";
    const std::string companion = "<Companion " + CommonAttributes("Companion", "Companion", "MODEL_COMPANION",
                                                                   "TEX_COMPANION", {-3, 2, 0}, 0.3f) + "/>\n";
    const std::string guide = "<Baka " + CommonAttributes("Baka", "Baka", "MODEL_BAKA", "TEX_BAKA", {-3, 1.5f, 1},
                                                          0.5f) + " MinMoveSpeed=\"3\" MaxMoveSpeed=\"5\"/>\n";
    for (const char* id : {"MODEL_BAKA", "MODEL_COMPANION"})
    {
        const Model* model = ModelMgr::Instance().GetModel(id);
        ASSERT_NE(model, nullptr) << id;
        ASSERT_TRUE(model->m_Loaded) << id;
        // Centred in a unit box, so the layout's scale is the character's size.
        const AABB& box = VolumesOf(*model).m_AABB;
        // A half extent of 0.5 is a full side of 1, so the companion's scale of 0.3 makes its
        // longest side at most 0.3 units.
        EXPECT_LE(std::max({box.m_HalfExtents.x, box.m_HalfExtents.y, box.m_HalfExtents.z}), 0.5f + 1e-3f) << id;
        EXPECT_LT(glm::length(box.m_Center), 0.1f) << id;
    }
    Load(player + companion + guide + floor);
    // A wide floor for the player to walk on.
    Environment& ground = *GameObjMgr::Instance().m_EnvironmentMap.at("Floor");
    // Set here because the layout text has one scale for all axes, and 40 there would also make
    // the floor 40 times as high.
    ground.m_ScaleVec = glm::vec3(40, 1, 40);
    // The collision volumes made during Load fit the old scale of 1, so they are built again after
    // the scale is changed by hand.
    ground.RebuildCollision();
    Baka& baka = Baka::Instance();
    baka.Reset();
    Player& hero = Player::Instance();
    ASSERT_NE(baka.m_Particle, nullptr);
    EXPECT_EQ(baka.m_Particle->m_effect.name, "Companion4");

    // Keeps the largest gap of the whole walk, so a guide that falls far behind and then catches
    // up still fails.
    float farthest = 0.0f;
    for (int i = 0; i < 4 * 60; ++i) // four seconds of walking at 2 units a second
    {
        // x comes from the frame number rather than from the last position, so physics cannot make
        // the walk drift: frame 120 puts the player at x = 0. The height is left as physics set
        // it.
        hero.m_PHYComponent->SetPosition(glm::vec3(-4 + 2.0f * i / 60.0f, hero.m_PHYComponent->m_Position.y, 0));
        // Matches the imposed movement of 2/60 of a unit per frame, so the player's velocity and
        // position tell the same story.
        hero.m_PHYComponent->m_Velocity = glm::vec3(2, 0, 0);
        Frame(1.0f / 60.0f);
        farthest = std::max(farthest, glm::length(hero.m_PHYComponent->m_Position - baka.m_PHYComponent->m_Position));
        EXPECT_LT(glm::length(hero.m_PHYComponent->m_Position - Companion::Instance().m_PHYComponent->m_Position), 3.5f)
            << "frame " << i;
    }
    EXPECT_LT(farthest, 5.0f);
    // The player stops; the guide comes within reach and goes idle.
    hero.m_PHYComponent->m_Velocity = glm::vec3(0.0f);
    for (int i = 0; i < 3 * 60; ++i)
        Frame(1.0f / 60.0f);
    const glm::vec3 toGuide = baka.m_PHYComponent->m_Position - hero.m_PHYComponent->m_Position;
    // Measured on the ground plane only, so the guide's height above or below the player does not
    // count.
    EXPECT_LE(glm::length(glm::vec2(toGuide.x, toGuide.z)), 3.0f);
    EXPECT_EQ(baka.m_CurrentState, &Baka_Idle);
    EXPECT_EQ(baka.m_Particle->m_position, baka.m_PHYComponent->m_Position);

    // Seen from behind the player: the guide is drawn where it stands.
    Camera& camera = Camera::Instance();
    // Only the view changes; the projection from SetUp stays. ToScreen reads the same matrices, so
    // it finds the guide where this view places it.
    camera.m_Target = hero.m_PHYComponent->m_Position;
    camera.m_Eye = camera.m_Target + glm::vec3(0, 1.5f, 6);
    camera.m_View = glm::lookAt(camera.m_Eye, camera.m_Target, camera.m_Up);
    const glm::vec3 magenta(1, 0, 1);
    Draw(magenta);
    Draw(magenta);
    Picture picture;
    picture.Read();
    picture.Save("guide_follows.tga");
    const glm::vec2 at = ToScreen(baka.m_PHYComponent->m_Position);
    // Fatal, because At does not check its range and a column outside the window would read an
    // unrelated pixel.
    ASSERT_GE(at.x, 0.0f);
    ASSERT_LT(at.x, float(kWidth));
    EXPECT_NE(picture.At(at), glm::ivec3(255, 0, 255));
}

} // namespace
