/*
 * Drives the player's ability transfers against a small table of effects, because an effect's life
 * and emission rate set how long a transfer runs. A typical test lists an interactable with
 * Target, starts a transfer with UseAbilityOn, steps it through Player::Update and compares the
 * ability bits on both sides. SetUp swaps the player's effect finder for one that reads g_Effects;
 * TearDown puts the old one back and unlists the targets. The last tests turn to the crosshair
 * icon, the passing on of button notifications and the pick along the camera's view axis.
 */
#include "PhysicsFixture.h"

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GLUTWindow.h"
#include "engine/ParticleMgr.h"
#include "world/AbilityData.h"
#include "world/Baka.h"

#include <glm/gtc/matrix_transform.hpp>

#include <map>

using namespace ZENDAR;

namespace
{

// The effects the transfers time themselves by, by name.
std::map<std::string, GRAPHICS::ParticleEffect> g_Effects;

// Returns the address of the map's own entry, or null for an unknown name. Adding other names
// leaves that address valid, but the clear() in SetUp ends it.
GRAPHICS::ParticleEffect* TestEffect(const std::string& name)
{
    const auto it = g_Effects.find(name);
    return it == g_Effects.end() ? nullptr : &it->second;
}

// Assigning to a name already present writes over the same entry, so a pointer TestEffect gave out
// earlier sees the new values. Tests use this to retime a single effect after SetUp.
void SetEffect(const std::string& name, float life, float rate)
{
    GRAPHICS::ParticleEffect e;
    e.name = name;
    e.lifeTimeMax = life;
    e.emissionRate = rate;
    g_Effects[name] = e;
}

class PlayerAbilityTest : public phystest::PhysicsTest
{
protected:
    void SetUp() override
    {
        PhysicsTest::SetUp();
        // The finder is a static of Player and outlives the test, so the old one is kept for
        // TearDown.
        m_SavedFinder = Player::s_FindEffect;
        Player::s_FindEffect = TestEffect;
        // The table is shared by all tests here, so an effect retimed by one of them must go
        // before the defaults are written.
        g_Effects.clear();
        // Extracts last their effect's life (1 s) with the absorb a quarter in; gives last one emission (0.5 s)
        // with the receive when their particles arrive (0.2 s in).
        for (const char* ability : {"Dilate", "Ethereal", "Motion"})
        {
            SetEffect(std::string("Explode") + ability, 1.0f, 0.25f);
            SetEffect(std::string("Give") + ability, 0.2f, 0.5f);
            SetEffect(std::string("Receive") + ability, 1.0f, 0.1f);
        }
        SetEffect("Absorb", 1.0f, 0.1f);
        Player::Instance().m_Particles = &m_System;
        PlacePlayer({0, 0, 0});
        Player::Instance().m_Particles = &m_System;
    }

    void TearDown() override
    {
        Player::s_FindEffect = m_SavedFinder;
        // The manager is a singleton, so a target left in its map would stay listed for later
        // tests. m_Listed can hold a name twice, or one the test has already erased; erasing by
        // key does nothing then.
        auto& map = GameObjMgr::Instance().m_InteractableMap;
        for (const auto& name : m_Listed)
            map.erase(name);
        PhysicsTest::TearDown();
    }

    // An interactable the level lists, holding the abilities, the first of them selected.
    Interactable* Target(const std::string& name, const glm::vec3& position, uint32_t abilities)
    {
        // Googletest allows one stdout capture at a time, so Target and FinishTransfer must be
        // called while none is open. That is why the tests close their own capture before
        // FinishTransfer.
        testing::internal::CaptureStdout();
        Interactable* t = AddInteractable(name, position, {0.5f, 0.5f, 0.5f});
        // The bits go in in this order, whatever the order in the caller's mask: with Dilate |
        // Ethereal, Ethereal is added first.
        for (uint32_t bit : {Motion, AntiGravity, Ethereal, Radiance, Dilate})
            if (abilities & bit)
                t->AddAbility(bit);
        testing::internal::GetCapturedStdout();
        // Writing by name replaces an older target of the same name, as when a loop makes "T"
        // again for each case.
        GameObjMgr::Instance().m_InteractableMap[name] = t;
        m_Listed.push_back(name);
        return t;
    }

    // Frames of the player's own update until its transfer ends (or the limit).
    void FinishTransfer(int limit = 200)
    {
        Player& player = Player::Instance();
        double dt = phystest::kFrame;
        testing::internal::CaptureStdout();
        // The limit keeps a transfer that never ends from hanging the run; the caller's checks
        // then fail instead. If no transfer was started, the loop ends at once.
        for (int i = 0; i < limit && player.m_IsTransferring; ++i)
            player.Update(&dt);
        testing::internal::GetCapturedStdout();
    }

    Player::EffectFinder m_SavedFinder = nullptr;
    ParticleSystem m_System;
    std::vector<std::string> m_Listed;
};

TEST_F(PlayerAbilityTest, LeftReleaseExtractsWhenEmptyHandedAndGivesWhenHolding)
{
    // The player stands at the origin, so the distance is the target's x. The reach excludes its
    // own limit: 4.99 is accepted and 5 is not.
    const struct
    {
        const char* name;
        uint32_t held;
        uint32_t target;
        float distance;
        uint32_t heldAfter;
        uint32_t targetAfter;
    } cases[] = {
        {"extract the selected ability", 0, Dilate | Ethereal, 2, Dilate, Ethereal},
        {"extract from an empty target: nothing", 0, 0, 2, 0, 0},
        {"give to a target without it", Ethereal, Dilate, 2, 0, Dilate | Ethereal},
        {"give to an empty target", Motion, 0, 2, 0, Motion},
        // Holding one and pointing at one with others: the held one is given, never swapped or dropped.
        {"give while the target has others", Dilate, Ethereal | Motion, 2, 0, Dilate | Ethereal | Motion},
        {"give what the target has: the player keeps it", Dilate, Dilate, 2, Dilate, Dilate},
        {"out of reach at 5 units", 0, Dilate, 5.0f, 0, Dilate},
        {"just within reach", 0, Dilate, 4.99f, Dilate, 0},
        {"out of reach holding one", Dilate, 0, 6, Dilate, 0},
    };
    Player& player = Player::Instance();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Interactable* t = Target(c.name, {c.distance, 0, 0}, c.target);
        // Target adds Ethereal before Dilate, so the selection is set by hand here. The first case
        // alone has exactly these two bits, and it expects Dilate to be taken and Ethereal left.
        if (c.target == (Dilate | Ethereal))
            t->m_CurrentAbility = Dilate;
        // Written directly, which also removes whatever the case before left in the player's hand.
        player.m_ActiveAbilities = c.held;
        testing::internal::CaptureStdout();
        player.UseAbilityOn(t);
        testing::internal::GetCapturedStdout();
        FinishTransfer();
        // This also catches a transfer that was still running when the frame limit was used up.
        EXPECT_FALSE(player.m_IsTransferring);
        EXPECT_EQ(player.m_ActiveAbilities, c.heldAfter);
        EXPECT_EQ(t->m_ActiveAbilities, c.targetAfter);
    }
}

TEST_F(PlayerAbilityTest, NoNewActionWhileATransferRuns)
{
    Player& player = Player::Instance();
    Interactable* a = Target("A", {2, 0, 0}, Dilate);
    Interactable* b = Target("B", {-2, 0, 0}, Motion);
    testing::internal::CaptureStdout();
    player.UseAbilityOn(a);
    // B is in reach and has Motion to give up, so it is the transfer from A that must make this
    // call do nothing.
    player.UseAbilityOn(b);
    testing::internal::GetCapturedStdout();
    FinishTransfer();
    EXPECT_EQ(player.m_ActiveAbilities, uint32_t(Dilate));
    EXPECT_EQ(b->m_ActiveAbilities, uint32_t(Motion));
}

TEST_F(PlayerAbilityTest, ExtractArrivesAtTheEndAfterItsAbsorb)
{
    Player& player = Player::Instance();
    Interactable* t = Target("T", {3, 0, 0}, Motion);
    testing::internal::CaptureStdout();
    player.UseAbilityOn(t);
    EXPECT_EQ(t->m_ActiveAbilities, 0u); // taken at once
    double dt = 0.1;
    player.Update(&dt);
    player.Update(&dt);
    // Two steps make 0.2 s, still short of the 0.25 s emission of ExplodeMotion after which the
    // absorb starts.
    EXPECT_FALSE(player.m_TransferMidDone);
    player.Update(&dt); // 0.3 s: one emission in
    EXPECT_TRUE(player.m_TransferMidDone);
    EXPECT_EQ(m_System.m_effect.name, "Absorb");
    EXPECT_TRUE(PHYComponent::IsFinite(player.m_AbsorbVelocity));
    // With these seven, ten steps of 0.1 s make up the effect's whole life of 1 s, yet the ability
    // must not have arrived. The two steps after the check leave room for the end to be noticed
    // and the ability handed over.
    for (int i = 0; i < 7; ++i)
        player.Update(&dt);
    EXPECT_EQ(player.m_ActiveAbilities, 0u) << "still in flight";
    player.Update(&dt);
    player.Update(&dt);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(player.m_ActiveAbilities, uint32_t(Motion));
    EXPECT_FALSE(m_System.m_isActive);
}

TEST_F(PlayerAbilityTest, GiveWhoseParticlesOutliveItStillDelivers)
{
    SetEffect("GiveDilate", 2.0f, 0.5f); // its middle event would come after its end
    Player& player = Player::Instance();
    Interactable* t = Target("T", {2, 0, 0}, 0);
    player.m_ActiveAbilities = Dilate;
    testing::internal::CaptureStdout();
    player.UseAbilityOn(t);
    testing::internal::GetCapturedStdout();
    FinishTransfer();
    // The give ends after its 0.5 s emission while its particles would need 2 s to arrive, so the
    // ability gets across only if the end of the transfer delivers it too.
    EXPECT_EQ(player.m_ActiveAbilities, 0u);
    EXPECT_EQ(t->m_ActiveAbilities, uint32_t(Dilate));
}

TEST_F(PlayerAbilityTest, GiveAimsItsParticlesWithoutDividingByNothing)
{
    // The first case makes the distance to the target zero, the second the travel time.
    // Normalizing a zero vector or dividing by a zero life would put NaN or infinity into the
    // effect.
    const struct
    {
        const char* name;
        glm::vec3 at;
        float life;
    } cases[] = {{"target on the player", {0, 0, 0}, 0.2f}, {"effect without life", {3, 0, 2}, 0.0f}};
    Player& player = Player::Instance();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetEffect("GiveEthereal", c.life, 0.5f);
        Interactable* t = Target(c.name, c.at, 0);
        player.m_ActiveAbilities = Ethereal;
        testing::internal::CaptureStdout();
        player.UseAbilityOn(t);
        testing::internal::GetCapturedStdout();
        // Read straight after UseAbilityOn, because a running transfer can load another effect
        // into the same system, as an extract does with Absorb.
        EXPECT_TRUE(PHYComponent::IsFinite(m_System.m_effect.direction));
        EXPECT_TRUE(std::isfinite(m_System.m_effect.speed));
        FinishTransfer();
        EXPECT_EQ(t->m_ActiveAbilities, uint32_t(Ethereal));
    }
}

TEST_F(PlayerAbilityTest, AbsorbWithNoTimeLeftPutsTheAttractorOnThePlayer)
{
    SetEffect("ExplodeDilate", 0.25f, 1.0f); // the absorb would be due after the end
    Player& player = Player::Instance();
    Interactable* t = Target("T", {2, 0, 0}, Dilate);
    testing::internal::CaptureStdout();
    player.UseAbilityOn(t);
    // Setting the time to zero and calling Absorb directly reaches the edge case without depending
    // on frame timing. A velocity worked out as distance over time left would divide by zero here.
    player.m_TransferTime = 0.0f;
    player.Absorb();
    testing::internal::GetCapturedStdout();
    // With no time to travel, the attractor must start where it would have ended, on the player,
    // and stay there.
    EXPECT_EQ(player.m_AbsorbVelocity, glm::vec3(0.0f));
    EXPECT_EQ(player.m_AbsorbPoint, PlayerBody().m_Position);
}

TEST_F(PlayerAbilityTest, NothingInFlightSurvivesDeathOrTheLevel)
{
    const struct
    {
        const char* name;
        uint32_t held;   // before the action
        int frames;      // of the transfer before it is cut
        bool levelGone;  // the target's level freed, else the player dies
        uint32_t heldAfter;
        uint32_t targetAfter;
    } cases[] = {
        {"death during an extract: back to the target", 0, 3, false, 0, Dilate},
        {"death during a give: back to the player", Dilate, 3, false, Dilate, 0},
        {"death after a give arrived", Dilate, 20, false, 0, Dilate},
        {"level freed during an extract: the player keeps it", 0, 3, true, Dilate, 0},
        {"level freed during a give: the player keeps it", Dilate, 3, true, Dilate, 0},
    };
    Player& player = Player::Instance();
    // At 60 frames a second, 3 frames are 0.05 s, before either the absorb or the arrival of a
    // give. 20 frames are 0.33 s, past the 0.2 s arrival but short of the 0.5 s end, so that death
    // falls into a give already delivered.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The case before may have ended in Die, so the player is set down again and given its
        // particle system again.
        PlacePlayer({0, 0, 0});
        player.m_Particles = &m_System;
        SetEffect("GiveDilate", 0.2f, 0.5f);
        // What the player holds decides the action: empty-handed it needs a target with Dilate to
        // extract from, and holding Dilate it needs a target without it.
        Interactable* t = Target("T", {2, 0, 0}, c.held ? 0u : uint32_t(Dilate));
        player.m_ActiveAbilities = c.held;
        testing::internal::CaptureStdout();
        player.UseAbilityOn(t);
        double dt = phystest::kFrame;
        for (int i = 0; i < c.frames && player.m_IsTransferring; ++i)
            player.Update(&dt);
        if (c.levelGone)
        {
            // The target is unlisted and killed in mid-transfer, and the next update has to notice
            // that. The checks below still read t, so Kill must leave the object itself in memory.
            GameObjMgr::Instance().m_InteractableMap.erase("T");
            t->Kill();
            player.Update(&dt);
        }
        else
        {
            player.Die();
        }
        testing::internal::GetCapturedStdout();
        EXPECT_FALSE(player.m_IsTransferring);
        EXPECT_EQ(player.m_ActiveAbilities, c.heldAfter);
        EXPECT_EQ(t->m_ActiveAbilities, c.targetAfter);
        if (c.levelGone)
        {
            EXPECT_EQ(player.LiveTarget(), nullptr);
        }
    }
}

TEST_F(PlayerAbilityTest, ReturnPutsTheAbilityBackOnItsSource)
{
    Player& player = Player::Instance();
    Interactable* a = Target("A", {2, 0, 0}, Ethereal);
    testing::internal::CaptureStdout();
    player.UseAbilityOn(a);
    testing::internal::GetCapturedStdout();
    FinishTransfer();
    // Without Ethereal in hand the drop would have nothing to return, so the test stops here on
    // failure.
    ASSERT_EQ(player.m_ActiveAbilities, uint32_t(Ethereal));
    // No target is passed, so the player itself must remember that the ability came from A. The
    // hand is empty at once, while A has the bit back once the transfer has ended.
    player.DropAbility();
    EXPECT_EQ(player.m_ActiveAbilities, 0u);
    FinishTransfer();
    EXPECT_EQ(a->m_ActiveAbilities, uint32_t(Ethereal));
    // With nothing held there is nothing to return.
    player.DropAbility();
    EXPECT_FALSE(player.m_IsTransferring);
}

TEST_F(PlayerAbilityTest, CrosshairIconFollowsTheHeldAbility)
{
    EXPECT_STREQ(AbilityIconTexture(Dilate), "TEX_INNER_DILATE");
    EXPECT_STREQ(AbilityIconTexture(Ethereal), "TEX_INNER_ETHEREAL");
    EXPECT_STREQ(AbilityIconTexture(Motion), "TEX_INNER_MOTION");
    // Radiance and AntiGravity give null rather than the empty icon, so code using the result has
    // to allow for null. 0 and 32 give the empty icon.
    EXPECT_EQ(AbilityIconTexture(Radiance), nullptr);
    EXPECT_EQ(AbilityIconTexture(AntiGravity), nullptr);
    EXPECT_STREQ(AbilityIconTexture(0), "TEX_INNER_EMPTY");
    EXPECT_STREQ(AbilityIconTexture(32), "TEX_INNER_EMPTY");
}

// Records what the player passes on.
struct Relay : IListener
{
    void OnNotify(INotification* n) override
    {
        // The names pile up, while the two sender fields keep just the latest notification.
        names.push_back(n->GetName());
        sender = n->GetSender();
        senderType = n->GetSenderTypeId();
    }
    std::vector<std::string> names;
    void* sender = nullptr;
    int senderType = 0;
};

TEST_F(PlayerAbilityTest, ButtonsActOnlyInPlayButAreAlwaysPassedOn)
{
    Player& player = Player::Instance();
    Relay relay;
    player.m_Listeners.push_back(&relay);
    Application& app = Application::Instance();
    Notification release;
    release.SetName("GLUT_LEFT_BUTTON_ON_RELEASE");
    // The same release is sent once paused and once in play. The listener must get both, whatever
    // the player does with them itself.
    app.m_IsPaused = true;
    player.OnNotify(static_cast<INotification*>(&release));
    app.m_IsPaused = false;
    player.OnNotify(static_cast<INotification*>(&release));
    // The relay lives on this test's stack, so the player must drop its pointer before the test
    // returns.
    player.m_Listeners.clear();
    EXPECT_EQ(relay.names, (std::vector<std::string>{"GLUT_LEFT_BUTTON_ON_RELEASE", "GLUT_LEFT_BUTTON_ON_RELEASE"}));
    // The sender comes back as a void pointer, which compares by plain address. A Player pointer
    // and its GameObjInst base may differ in address, so the cast names the base that is expected.
    EXPECT_EQ(relay.sender, static_cast<GameObjInst*>(&player));
    EXPECT_EQ(relay.senderType, player.GetTypeID());
}

// The guide flies between the camera and what the player aims at: the pick looks past it, and the level keeps
// listing it, so the scripts and outcomes that find it by name still do after any number of picks.
TEST_F(PlayerAbilityTest, PickLooksPastTheGuideAndLeavesItListed)
{
    constexpr int kWidth = 640, kHeight = 480;
    GLUTWindow& window = GLUTWindow::Instance();
    Camera& camera = Camera::Instance();
    // Window, camera and guide are singletons, so their values are saved here and written back at
    // the end for the tests that follow.
    const int savedWidth = window.m_WinWidth, savedHeight = window.m_WinHeight;
    const glm::mat4 savedProjection = camera.m_Projection, savedView = camera.m_View;
    window.m_WinWidth = kWidth;
    window.m_WinHeight = kHeight;
    // From the origin down -z: the crosshair's ray is the view axis.
    camera.m_Projection = glm::perspectiveFov(glm::radians(60.0f), float(kWidth), float(kHeight), 0.1f, 100.0f);
    camera.m_View = glm::lookAt(glm::vec3(0.0f), glm::vec3(0, 0, -1), glm::vec3(0, 1, 0));

    Baka& baka = Baka::Instance();
    const OBB savedBox = baka.m_PHYComponent->m_BVSet->m_OBB;
    // On the ray the guide's box is entered at z = -1.5, well before the crate, whose centre is at
    // -4.
    baka.m_PHYComponent->m_BVSet->m_OBB = geomtest::MakeOBB({0, 0, -2}, glm::vec3(0.5f), {0, 0, 0});
    auto& all = GameObjMgr::Instance().m_AllObjects;
    all[baka.m_GoInstID] = &baka;

    // Were the guide a candidate, it would be the nearest hit and no interactable would come back.
    Interactable* crate = Target("Crate", {0, 0, -4}, Dilate);
    all["Crate"] = crate;
    // Picking twice shows up a pick that takes the guide out of the list to look past it, as well
    // as one whose second result differs from its first.
    for (int pick = 0; pick < 2; ++pick)
    {
        SCOPED_TRACE(pick);
        EXPECT_EQ(Player::PickInteractable(), crate);
        // at() throws on a missing key, so the entry is asserted before it is read.
        ASSERT_EQ(all.count(baka.m_GoInstID), 1u);
        EXPECT_EQ(all.at(baka.m_GoInstID), &baka);
    }

    all.erase("Crate");
    all.erase(baka.m_GoInstID);
    baka.m_PHYComponent->m_BVSet->m_OBB = savedBox;
    camera.m_Projection = savedProjection;
    camera.m_View = savedView;
    window.m_WinWidth = savedWidth;
    window.m_WinHeight = savedHeight;
}

} // namespace
