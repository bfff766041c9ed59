// Each outcome against what it changes: the level to come, the player, props, sounds, particles, Baka, the HUD, the
// player's input and the screen's fades; and what each does when the thing it names is not there. The outcomes
// that need a window (the journal, textures shown) are tested in the GL suite.
#include "TriggerFixture.h"

#include "support/SilentSounds.h"

#include "engine/GameStateMgr.h"
#include "engine/ParticleMgr.h"
#include "engine/ParticleSystem.h"
#include "engine/TransitionScreen.h"
#include "engine/UIElement.h"
#include "engine/UIRenderer.h"
#include "flow/hud/HUD.h"
#include "flow/level/LevelActions.h"
#include "flow/states/GS_Level.h"
#include "flow/triggers/TriggerConditions.h"
#include "flow/triggers/TriggerOutcomes.h"
#include "world/Baka.h"
#include "world/GameControls.h"
#include "world/LevelNames.h"
#include "world/PlayerMovementInput.h"

#include <cmath>
#include <limits>

using namespace triggertest;

namespace
{
// Adds to the base level what the outcomes reach for: sounds that can be counted, one registered
// particle effect and a saved level number. Most of what they change lives in singletons that
// outlast a test, so TearDown puts it back by hand.
class TriggerOutcomes : public TriggerLevel
{
protected:
    void SetUp() override
    {
        // Must run first: it empties the object manager and places the player, and the rest builds
        // on that clean level.
        TriggerLevel::SetUp();
        // Only the ids listed here are set up, which is what makes "SFX_UNKNOWN" an unknown id in
        // the sound test.
        m_Sounds = std::make_unique<flowtest::SilentSounds>(
            std::vector<std::string>{"SFX_CHECKPOINT", "SFX_ABILITYLOST", "SFX_DOOR", "SFX_FALL1", "SFX_FALL2"});
        GRAPHICS::ParticleEffect stars;
        stars.name = "Stars";
        // The restart test expects this same 0.25 in the system's emit timer.
        stars.emissionRate = 0.25f;
        ParticleMgr::GetInstance()->AddOrReplaceEffect(stars);
        m_SavedLevel = GameObjMgr::Instance().m_CurrentLevel;
        EndOfLevelRequested = false;
    }
    void TearDown() override
    {
        // A level change writes both numbers, so both go back to the level that was current before
        // the test.
        GameObjMgr::Instance().m_CurrentLevel = GameObjMgr::Instance().m_PreviousLevel = m_SavedLevel;
        EndOfLevelRequested = false;
        // Withdraws a pending state change, such as the one to the credits that the end of the
        // game asks for.
        GameStateMgr::Instance().m_NextState = GameStateMgr::Instance().m_CurrentState;
        // A TogglePlayerInput left at its defaults switches input off, so a test can end with the
        // player unable to move.
        GameControls::GetInstance()->GetPlayerMovementInput()->m_Enabled = true;
        HUD::DeleteInstance();
        Player& player = Player::Instance();
        player.m_ActiveAbilities = 0;
        // The ability test ends in mid-transfer with the crate as target. Both are dropped while
        // the crate is still listed, before the base TearDown deletes the level's objects and
        // leaves the player pointing at one of them.
        player.CancelTransfer();
        player.SetTarget(nullptr);
        ParticleMgr::GetInstance()->destroyAllParticleSystem();
        player.m_Particles = nullptr; // as a level start forgets the system the level's free destroyed
        ParticleMgr::GetInstance()->RemoveEffect("Stars");
        TriggerLevel::TearDown();
        UIRenderer::Instance().Clear();
        // Last, so the sounds outlive every other step of the cleanup.
        m_Sounds.reset();
    }

    template <typename T>
    static std::string Run(T& outcome)
    {
        // Invokes the outcome once with stdout captured, which keeps its lines out of the test log
        // and lets a test compare them.
        return Output([&] { outcome.Invoke(); });
    }

    std::unique_ptr<flowtest::SilentSounds> m_Sounds;
    int m_SavedLevel = 0;
};

// The cases run in order on one shared level, so each starts from whatever the ones before it
// left. Apart from what their line prints, the outcomes keep their default fields.
TEST_F(TriggerOutcomes, EachPrintsItsLineFirst)
{
    EndOfLevelOutcome level;
    // No level has this name, so the case prints its line without changing level.
    level.m_LevelName = "9-9";
    TeleportOutcome teleport;
    SaveCheckpointOutcome checkpoint;
    EmitParticleOutcome emit;
    PlaySFXOutcome play;
    play.m_SoundID = "SFX_DOOR";
    StopSFXOutcome stop;
    stop.m_SoundID = "SFX_DOOR";
    KillPlayerOutcome kill;
    SetTransitionOutcome fade;
    fade.m_FadeType = "FadeOut";
    PlacePlayerOutcome place;
    ShowOutcome show;
    show.m_OverlayName = "Hint";
    HideOutcome hide;
    hide.m_OverlayName = "Hint";
    ShowBaka showBaka;
    HideBaka hideBaka;
    ShowCrosshair showCross;
    HideCrosshair hideCross;
    TogglePlayerInput input;
    const std::vector<std::pair<IOutcome*, std::string>> cases = {
        {&level, "EndOfLevelOutcome::Invoke()"}, {&teleport, "Teleport::Invoke()"},
        {&checkpoint, "SaveCheckpointOutcome::Invoke()"}, {&emit, "EmitParticleOutcome::Invoke()"},
        {&play, "PlaySFX: \"SFX_DOOR\""}, {&stop, "StopSFX: \"SFX_DOOR\""},
        {&kill, "KillPlayerOutcome::Invoke()"}, {&fade, "SetTransitionOutcome::Invoke()"},
        {&place, "PlacePlayerOutcome::Invoke()"}, {&show, "Show \"Hint\""}, {&hide, "Hide \"Hint\""},
        {&showBaka, "ShowBaka()"}, {&hideBaka, "HideBaka()"}, {&showCross, "ShowCrosshair"},
        {&hideCross, "HideCrosshair"}, {&input, "TogglePlayerInput: 0"},
    };
    for (const auto& c : cases)
    {
        const std::string out = Output([&] { c.first->Invoke(); });
        // Only the first line counts, since an outcome may report more below it, as the unknown
        // level does. If nothing ends in a newline, find gives npos and substr keeps the whole
        // text.
        EXPECT_EQ(out.substr(0, out.find('\n')), c.second);
    }
    ResetPlayerAbilityOutcome drop;
    MovePropOutcome move;
    SetTextureOutcome texture;
    // Here the whole output is compared, not just its first line: these three must print nothing
    // at all.
    for (IOutcome* silent : std::vector<IOutcome*>{&drop, &move, &texture})
        EXPECT_EQ(Output([&] { silent->Invoke(); }), "");
}

TEST_F(TriggerOutcomes, GoToLevelMakesTheLevelCurrentAndAsksForTheChangeOnlyForALevelThatExists)
{
    GameObjMgr& level = GameObjMgr::Instance();
    Player& player = Player::Instance();
    // A known start makes both numbers checkable: going from 0 to 3 must leave 3 as current and 0
    // as previous.
    level.m_CurrentLevel = 0;
    player.m_HasCheckpoint = true;
    EndOfLevelOutcome next;
    next.m_LevelName = LevelNames[3];
    Run(next);
    EXPECT_EQ(level.m_CurrentLevel, 3);
    EXPECT_EQ(level.m_PreviousLevel, 0);
    EXPECT_FALSE(player.m_HasCheckpoint);
    EXPECT_TRUE(EndOfLevelRequested);

    // By level code alone as well.
    EndOfLevelRequested = false;
    // The flag was cleared just above; left true from the first change, it would let this check
    // pass without a new request.
    next.m_LevelName = LevelCode(LevelNames[1]);
    Run(next);
    EXPECT_EQ(level.m_CurrentLevel, 1);
    EXPECT_TRUE(EndOfLevelRequested);

    // A level that does not exist is reported, and neither restarts the level nor drops the checkpoint.
    EndOfLevelRequested = false;
    // Set again because the change to level 3 dropped it; otherwise the check that it survives
    // could not hold.
    player.m_HasCheckpoint = true;
    next.m_LevelName = "9-9";
    const std::string out = Run(next);
    EXPECT_NE(out.find("no level \"9-9\""), std::string::npos);
    EXPECT_EQ(level.m_CurrentLevel, 1);
    EXPECT_FALSE(EndOfLevelRequested);
    EXPECT_TRUE(player.m_HasCheckpoint);

    // The end of the game leads to the credits.
    next.m_LevelName = "END_OF_LEVEL";
    // The flag is still false after the unknown level, so a true here comes from this call alone.
    Run(next);
    EXPECT_EQ(GameStateMgr::Instance().m_NextState, GS_CREDITS);
    EXPECT_TRUE(EndOfLevelRequested);
}

TEST_F(TriggerOutcomes, TeleportAndPlacePlayerLeaveThePlayerAtRest)
{
    PHYComponent& body = *Player::Instance().m_PHYComponent;
    AddTrigger("Landing", glm::vec3(4.0f, 5.0f, 6.0f));
    TeleportOutcome teleport;
    teleport.m_Position = glm::vec3(1.0f, 2.0f, 3.0f);
    PlacePlayerOutcome place;
    place.m_TargetTriggerName = "Landing";
    const std::vector<std::pair<IOutcome*, glm::vec3>> cases = {{&teleport, glm::vec3(1.0f, 2.0f, 3.0f)},
                                                                {&place, glm::vec3(4.0f, 5.0f, 6.0f)}};
    for (const auto& c : cases)
    {
        body.m_Position = glm::vec3(0.0f);
        // All three start non-zero, so an outcome that clears the velocity but forgets momentum or
        // force is caught.
        body.m_Velocity = body.m_Momentum = body.m_Force = glm::vec3(0.0f, -30.0f, 2.0f);
        Output([&] { c.first->Invoke(); });
        // The player arrives exactly at the given point or trigger centre, with no lift, unlike a
        // saved checkpoint.
        EXPECT_EQ(body.m_Position, c.second);
        EXPECT_EQ(body.m_Velocity, glm::vec3(0.0f));
        EXPECT_EQ(body.m_Momentum, glm::vec3(0.0f));
        EXPECT_EQ(body.m_Force, glm::vec3(0.0f));
    }

    // No number, or no trigger of that name: the player stays where it is, as it is.
    body.m_Position = glm::vec3(7.0f);
    // Still falling on purpose: a refused move must not bring the player to rest either.
    body.m_Velocity = glm::vec3(0.0f, -3.0f, 0.0f);
    // One bad component is enough to refuse the whole move; y and z are still the valid 2 and 3.
    teleport.m_Position.x = std::numeric_limits<float>::quiet_NaN();
    Run(teleport);
    place.m_TargetTriggerName = "Gone";
    Run(place);
    EXPECT_EQ(body.m_Position, glm::vec3(7.0f));
    EXPECT_EQ(body.m_Velocity, glm::vec3(0.0f, -3.0f, 0.0f));
}

TEST_F(TriggerOutcomes, CheckpointsKillsAndTheHeldAbility)
{
    Player& player = Player::Instance();
    SaveCheckpointOutcome checkpoint;
    checkpoint.m_Position = glm::vec3(1.0f, 2.0f, 3.0f);
    Run(checkpoint);
    EXPECT_EQ(m_Sounds->Plays("SFX_CHECKPOINT"), 1);
    checkpoint.m_Position = glm::vec3(4.0f, 5.0f, 6.0f);
    Run(checkpoint);
    EXPECT_TRUE(player.m_HasCheckpoint);
    // The later save replaces the earlier one and is stored one unit higher: y 5 becomes 6, while
    // x and z stay as given.
    EXPECT_EQ(player.m_CheckpointPos, glm::vec3(4.0f, 6.0f, 6.0f));
    EXPECT_EQ(m_Sounds->Plays("SFX_CHECKPOINT"), 2);

    KillPlayerOutcome kill;
    Run(kill);
    EXPECT_TRUE(player.m_IsFalling);
    EXPECT_TRUE(player.m_IsDying);
    // Already falling: nothing more.
    player.m_IsDying = false;
    // m_IsFalling is still true from the first kill. Only m_IsDying was cleared, so a second kill
    // that took effect would show by setting it again.
    Run(kill);
    EXPECT_FALSE(player.m_IsDying);

    // Nothing held: no sound. Held: it goes back to where it came from.
    ResetPlayerAbilityOutcome drop;
    Run(drop);
    EXPECT_EQ(m_Sounds->Plays("SFX_ABILITYLOST"), 0);
    Interactable* crate = AddInteractable("Crate", glm::vec3(2.0f, 0.0f, 0.0f));
    // Target and ability are both set to make the player hold something; the first drop ran with
    // neither.
    player.SetTarget(crate);
    player.m_ActiveAbilities = 1;
    Run(drop);
    EXPECT_EQ(player.m_ActiveAbilities, 0u);
    // The drop only starts the transfer. No update runs here, so it is still under way when the
    // test ends.
    EXPECT_TRUE(player.m_IsTransferring);
    EXPECT_EQ(m_Sounds->Plays("SFX_ABILITYLOST"), 1);
}

TEST_F(TriggerOutcomes, MovePropAsksThePropToMoveAndSetTextureKeepsAKnownTexture)
{
    Prop* gate = AddProp("Gate", glm::vec3(1.0f, 0.0f, 0.0f));
    MovePropOutcome move;
    move.m_PropName = "Gate";
    move.m_Wait = 0.5f;
    move.m_Speed = 2.0f;
    move.m_Target = glm::vec3(1.0f, 3.0f, 0.0f);
    Run(move);
    // Invoke hands the prop its orders and does not move it. The start, (1, 0, 0), is taken from
    // where the prop stands at that moment, so it must be read before any update.
    EXPECT_EQ(gate->m_StateMachine.GetStateName(), "Moving");
    EXPECT_EQ(gate->m_MoveDelay, 0.5f);
    EXPECT_EQ(gate->m_MoveSpeed, 2.0f);
    EXPECT_EQ(gate->m_MoveTarget, glm::vec3(1.0f, 3.0f, 0.0f));
    EXPECT_EQ(gate->m_MoveStart, glm::vec3(1.0f, 0.0f, 0.0f));
    move.m_PropName = "Gone";
    // Nothing to compare: the call has to return without a prop to act on.
    Run(move);

    // Without a window no texture loads: the prop keeps the one it has rather than being drawn with none.
    gate->m_GFXComponent->m_TextureID = "TEX_OLD";
    SetTextureOutcome texture;
    texture.m_PropName = "Gate";
    texture.m_TextureID = "TEX_NOT_LOADED";
    Output([&] { texture.Invoke(); });
    EXPECT_EQ(gate->m_GFXComponent->m_TextureID, "TEX_OLD");
    texture.m_PropName = "Gone";
    Output([&] { texture.Invoke(); });
}

TEST_F(TriggerOutcomes, SoundsPlayLoopAndStopByIdAndUnknownIdsDoNothing)
{
    PlaySFXOutcome play;
    play.m_SoundID = "SFX_DOOR";
    play.m_Volume = 0.5f;
    play.m_Loop = true;
    Run(play);
    EXPECT_EQ(m_Sounds->Plays("SFX_DOOR"), 1);
    m_Sounds->Advance(10.0);
    // Ten seconds on, the sound still plays only because it loops; the unlooped one below is over
    // after one second.
    EXPECT_TRUE(flowtest::SilentSounds::Audio()->IsPlaying("SFX_DOOR"));
    StopSFXOutcome stop;
    stop.m_SoundID = "SFX_DOOR";
    Run(stop);
    EXPECT_FALSE(flowtest::SilentSounds::Audio()->IsPlaying("SFX_DOOR"));

    play.m_Loop = false;
    Run(play);
    m_Sounds->Advance(1.0);
    EXPECT_FALSE(flowtest::SilentSounds::Audio()->IsPlaying("SFX_DOOR"));
    // One looped start and one single start: repeats within the loop do not count as plays.
    EXPECT_EQ(m_Sounds->Plays("SFX_DOOR"), 2);

    play.m_SoundID = stop.m_SoundID = "SFX_UNKNOWN";
    // The full text is compared, so an unknown id adds no error line of its own.
    EXPECT_EQ(Run(play), "PlaySFX: \"SFX_UNKNOWN\"\n");
    EXPECT_EQ(Run(stop), "StopSFX: \"SFX_UNKNOWN\"\n");
}

// A trigger that loops its particles for an hour keeps one system, restarted at each firing.
TEST_F(TriggerOutcomes, EmitParticleKeepsOneSystemAndRestartsIt)
{
    ParticleMgr& particles = *ParticleMgr::GetInstance();
    Trigger* vent = AddTrigger("Vent", glm::vec3(3.0f, 1.0f, 0.0f));
    auto* emit = new EmitParticleOutcome;
    emit->m_TriggerName = "Vent";
    emit->m_EffectName = "Stars";
    // The test never deletes the outcome or the condition; both are handed to the trigger. The
    // plain pointer is kept to look inside the outcome, and is good only while the trigger lives.
    vent->AddOutcome(emit);
    auto* always = new LevelLoadedTriggerCondition;
    always->SetName("Vent");
    vent->m_Conditions.push_back(always);
    vent->m_IsLooping = true;
    // SetUp leaves this false, so it has to be set before the first update.
    GameObjMgr::Instance().m_IsLevelStarted = true;

    // Compared as a difference, so systems that already exist do not matter.
    const size_t before = particles.m_systems.size();
    double dt = 1.0 / 60.0;
    Output([&] {
        // 600 frames of 1/60 s make ten seconds. Switching the system off after each frame means
        // every firing meets a finished one; starting a new system each time would show as a
        // growing count.
        for (int frame = 0; frame < 600; ++frame)
        {
            vent->Update(&dt);
            if (emit->m_System != nullptr)
                emit->m_System->m_isActive = false; // as when it has run out
        }
    });
    EXPECT_EQ(particles.m_systems.size(), before + 1);
    ParticleSystem* system = emit->m_System;
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->m_position, glm::vec3(3.0f, 1.0f, 0.0f));

    system->m_isActive = false;
    // A used-up state made by hand: the restart must bring the count from 7 to 0 and the timer
    // from 0 to the effect's emission rate, 0.25.
    system->m_effect.emissionCount = 7;
    system->m_emitTimer = 0.0f;
    Run(*emit);
    EXPECT_TRUE(system->m_isActive);
    EXPECT_EQ(system->m_effect.emissionCount, 0u);
    EXPECT_EQ(system->m_emitTimer, 0.25f);

    // Once the manager has freed it, a firing starts a new one instead of touching the old.
    particles.destroyAllParticleSystem();
    // The outcome still holds the address of the freed system, so it has to ask the manager
    // whether that system exists before using it. The new one may get the same address, hence the
    // check by Contains and not by comparing pointers.
    Run(*emit);
    EXPECT_EQ(particles.m_systems.size(), 1u);
    EXPECT_TRUE(particles.Contains(emit->m_System));

    // No trigger of that name, or no such effect: nothing starts.
    particles.destroyAllParticleSystem();
    // Cleared so that both failing runs start without a system; the single check at the end covers
    // the two.
    emit->m_System = nullptr;
    emit->m_TriggerName = "Gone";
    Run(*emit);
    emit->m_TriggerName = "Vent";
    emit->m_EffectName = "NoSuchEffect";
    Run(*emit);
    EXPECT_TRUE(particles.m_systems.empty());
}

TEST_F(TriggerOutcomes, BakaAppearsOnlyInALevelThatHasIt)
{
    Baka& baka = Baka::Instance();
    ShowBaka show;
    HideBaka hide;

    // No Baka in the layout: the guide of an earlier level stays away.
    baka.m_IsAlive = false;
    Run(show);
    EXPECT_FALSE(baka.m_IsAlive);

    GameObjInitData data;
    data.name = "Baka";
    data.scale = glm::vec3(0.5f);
    Output([&] { baka.ApplyInitData(data); });
    // Being set up is not enough: Baka is a singleton that outlives levels, and being listed in
    // the object manager is what marks it as part of this one.
    GameObjMgr::Instance().AddObject("Baka", &baka);
    ASSERT_NE(baka.m_Particle, nullptr);
    Run(hide);
    EXPECT_FALSE(baka.m_IsAlive);
    EXPECT_FALSE(baka.m_Particle->m_isActive);
    // Any count but 0 would do; it makes the reset on showing visible.
    baka.m_Particle->m_effect.emissionCount = 5;
    Run(show);
    EXPECT_TRUE(baka.m_IsAlive);
    EXPECT_TRUE(baka.m_Particle->m_isActive);
    EXPECT_EQ(baka.m_Particle->m_effect.emissionCount, 0u);
    EXPECT_EQ(baka.m_Particle->m_emitTimer, baka.m_Particle->m_effect.emissionRate);

    // Every particle system freed under it (as a level's free does): Baka's is not touched again.
    ParticleMgr::GetInstance()->destroyAllParticleSystem();
    // Hiding must notice that the system is gone and forget the pointer, since switching it off
    // would write to freed memory. Showing afterwards has to work without particles.
    Run(hide);
    EXPECT_FALSE(baka.m_IsAlive);
    EXPECT_EQ(baka.m_Particle, nullptr);
    Run(show);
    EXPECT_TRUE(baka.m_IsAlive);
}

TEST_F(TriggerOutcomes, CrosshairAndPlayerInputSwitches)
{
    HideCrosshair hide;
    ShowCrosshair show;
    Run(hide);
    // Asked before Instance is used, so it shows that the outcome itself brought the HUD into
    // being.
    ASSERT_TRUE(HUD::Exists());
    EXPECT_FALSE(HUD::Instance()->m_IsCrosshairShown);
    Run(show);
    EXPECT_TRUE(HUD::Instance()->m_IsCrosshairShown);

    PlayerMovementInput& input = *GameControls::GetInstance()->GetPlayerMovementInput();
    TogglePlayerInput toggle;
    toggle.m_Enabled = false;
    Run(toggle);
    EXPECT_FALSE(input.m_Enabled);
    toggle.m_Enabled = true;
    EXPECT_EQ(Run(toggle), "TogglePlayerInput: 1\n");
    EXPECT_TRUE(input.m_Enabled);
}

TEST_F(TriggerOutcomes, TransitionsFadeANamedBlackScreen)
{
    GameObjMgr& level = GameObjMgr::Instance();
    SetTransitionOutcome fade;
    fade.m_TransitionName = "Curtain";
    fade.m_Seconds = 2.0f;
    fade.m_FadeType = "FadeIn";
    Run(fade);
    ASSERT_EQ(level.m_Overlays.count("Curtain"), 1u);
    TransitionScreen* screen = level.m_Overlays.at("Curtain");
    EXPECT_EQ(screen->m_fadeType, TransitionScreen::FadeIn);
    EXPECT_EQ(screen->m_element->m_alpha, 0.0f);
    EXPECT_EQ(screen->m_scale, glm::vec2(1.0f));
    float second = 1.0f;
    level.Update(&second);
    // Fading in runs from alpha 0 to 1 over the 2 seconds given, so one second gives 0.5.
    EXPECT_FLOAT_EQ(screen->m_element->m_alpha, 0.5f);
    // Black it stays.
    for (int i = 0; i < 4; ++i)
        level.Update(&second);
    // Five seconds in all for a two-second fade: alpha stops at 1 and the overlay stays listed, as
    // removing it would uncover the level again.
    ASSERT_EQ(level.m_Overlays.count("Curtain"), 1u);
    EXPECT_FLOAT_EQ(screen->m_element->m_alpha, 1.0f);

    fade.m_FadeType = "FadeOut";
    Run(fade);
    // The same name reuses the screen already up, so the fade out starts from full black without a
    // second overlay on top.
    EXPECT_EQ(level.m_Overlays.at("Curtain"), screen);
    EXPECT_EQ(screen->m_element->m_alpha, 1.0f);
    level.Update(&second);
    EXPECT_FLOAT_EQ(screen->m_element->m_alpha, 0.5f);
    level.Update(&second);
    // A finished fade out removes its overlay, so from here on only the list is looked at and no
    // longer the screen pointer.
    EXPECT_EQ(level.m_Overlays.count("Curtain"), 0u);

    // Another fade type: reported again when it runs, and nothing shows.
    fade.m_FadeType = "Sideways";
    EXPECT_NE(Run(fade).find("Unknown fade type input: \"Sideways\""), std::string::npos);
    EXPECT_TRUE(level.m_Overlays.empty());
}

TEST_F(TriggerOutcomes, OverlaysOfUnknownTexturesShowNothing)
{
    ShowOutcome show;
    show.m_OverlayName = "Hint";
    show.m_TextureID = "TEX_NOT_LOADED";
    show.m_Seconds = 1.0f;
    Run(show);
    HideOutcome hide;
    hide.m_OverlayName = "Hint";
    Run(hide);
    // Checked after both calls: showing adds no overlay without its texture, and hiding then copes
    // with a name that is not listed.
    EXPECT_TRUE(GameObjMgr::Instance().m_Overlays.empty());
}

} // namespace
