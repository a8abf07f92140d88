/*
 * Makes the runner move, crash, fly and ride, and watches which animation clip takes over his
 * body. Most checks go through one helper that steps the game until a clip has nearly full weight,
 * optionally at a given share of its length. Around the clips the tests also check shadows, wings,
 * particles, the camera and the snow, which have to change along with the runner's state. Several
 * tests depend on the track he stands on, so the order of the swipes matters.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/options/DeviceInfo.h"
#include "presentation/model/CharacterModel.h"
#include "presentation/runner/CharacterRenderingEffects.h"
#include "presentation/runner/TopMenuAnimations.h"
#include "run/game/Revive.h"
#include "support/EngineTest.h"
#include "support/RunTest.h"

using namespace engine;
using Helm = Helmets::HelmType;

namespace {

/// A clip that the runner lacks is logged as an error, which fails the test.
class RunnerClipsTest : public RunTest {
protected:
    static CharacterModel& model() { return *runner().characterModel; }
    static CharacterRenderingEffects& effects() { return *SceneInstance<CharacterRenderingEffects>(); }

    /// Steps until the clip has the whole body, at `share` of its length or later.
    void See(const std::string& name, double share = 0, double patience = 1.5) {
        SCOPED_TRACE(name);
        // The clip must exist, be enabled, carry nearly full weight and have reached the share. A
        // share of 0 takes it as soon as it is blended in; a share of 1 asks for a clip played to
        // its end.
        const auto holds = [&] {
            const Ref<ClipState> clip = game().characterAnimation->State(name);
            return clip && clip->enabled && clip->weight > 0.99 && clip->normalizedTime() >= share;
        };
        // A wait that runs out of patience throws; this turns it into a failure and lets the test
        // go on. With a patience of 0 the clip must hold already.
        EXPECT_NO_THROW(Until(holds, patience));
    }

    /// The run, which asks for its own clip every frame, must let this one finish.
    void SeeThrough(const std::string& name) { See(name, 0.75); }

    // Needs a dead runner, with the obstacle already removed. He comes back in a jump, so his
    // shadow is off until he lands, and the guard's catching clip must have stopped.
    void ReviveAndRunOn() {
        Revive::Instance()->SendRevive();
        Until([] { return !game().isDead; });
        Wait(0.2);
        See("jump", 0, 0);
        EXPECT_FALSE(model().shadow->enabled());
        See("run", 0, 2);
        EXPECT_FALSE(game().characterAnimation->IsPlaying("caught"));
    }

    static bool WingsAreOpen() {
        // Works only while the gliderhelm is worn, as the wings belong to its model.
        return model().currentHelmet->Find("cast-wings")->Get<ClipPlayer>()->IsPlaying("gliderOpen");
    }
};

TEST_F(RunnerClipsTest, TheMenuSceneGivesWayToTheIntroAndComesBack) {
    Boot();
    const auto rummages = [] {
        return game().characterAnimation->IsPlaying("rummage") || game().characterAnimation->IsPlaying("rummageWave");
    };
    const Ref<TopMenuAnimations> scene = SceneInstance<TopMenuAnimations>();
    // Twelve seconds reach past the first pair of clips, so one that is not followed up would show
    // here.
    Wait(12);
    EXPECT_TRUE(rummages() && scene->Target->isPlaying()) << "one pair follows another";

    game().StartNewRun();
    SeeThrough("intorun");
    See("run");
    // The menu's clips are taken off the runner for the run, and quitting must put them back.
    EXPECT_FALSE(scene->enabled() || game().characterAnimation->HasClip("rummage"));
    QuitToMenu();
    EXPECT_TRUE(rummages());
}

TEST_F(RunnerClipsTest, EachMoveAndStumbleOnFoot) {
    Run();
    Do("swipe up");
    See("jump");
    EXPECT_FALSE(model().shadow->enabled() || model().meshBlobShadow->enabled()) << "no shadow leaves the ground";
    See("hangtime");
    SeeThrough("landing");
    EXPECT_TRUE(model().shadow->enabled());

    // From the middle track, left reaches the edge and a second left stumbles against it. Three
    // rights then lead to the middle, to the right track and into a stumble there.
    const std::pair<const char*, const char*> moves[] = {
        {"down", "roll"},        {"left", "dodgeLeft"},   {"left", "stumbleLeftSide"},
        {"right", "dodgeRight"}, {"right", "dodgeRight"}, {"right", "stumbleRightSide"},
    };
    for (const auto& [swipe, clip] : moves) {
        Do(fmt::format("swipe {}", swipe));
        SeeThrough(clip);
        See("run");
        // Without this the next stumble would come on top of the last one, which is how the bush
        // kills him in the test of deaths.
        runner().StopStumble();
    }
    // The third argument counts tracks from the middle, so 1 is the right track, where the swipes
    // have left him.
    Put("bush", 20, 1);
    SeeThrough("stumble");
    See("run");
}

TEST_F(RunnerClipsTest, EachDeathAndItsRevive) {
    Run();
    const std::pair<const char*, const char*> deaths[] = {
        {"hurdle", "hitMid"}, {"water", "intoWater"}, {"bush", "Unicorn_Death_03"}, {"express", "hitMoving"}};
    for (const auto& [part, clip] : deaths) {
        // A bush alone just makes him stumble; he has to be stumbling already to die of it.
        if (part == std::string("bush")) runner().StartStumble();
        // The track index runs from 0 with the middle at 1, so taking 1 away gives the offset that
        // places the obstacle in his way.
        Node& obstacle = Put(part, 40, runner().TrackIndex() - 1);
        See(clip);
        // A dead runner must ignore the swipe: two seconds later his death clip still has the
        // whole body, at its end.
        Do("swipe left");
        Wait(2);
        See(clip, 1, 0);
        const bool guardGetsHim = part == std::string("hurdle") || part == std::string("bush");
        EXPECT_EQ(game().characterAnimation->IsPlaying("caught"), guardGetsHim) << part;
        // The obstacle goes before the revive, or he would come back right at it.
        obstacle.Destroy();
        ReviveAndRunOn();
    }
}

TEST_F(RunnerClipsTest, ARunnerWhoSwervesIntoAnExpressStaysDownAndAboveTheFloor) {
    Run();
    // The roof holds the camera low, which once aimed his slide at a place under the track.
    EngineTest::Load("{use: shelter, with: {length: 2000, height: 20}}").setPosition(position() + kForward * 5.0);
    Wait(0.5);
    Put("express", 23, 1);
    Do("swipe right");
    Do("swipe right");
    Until([] { return game().isDead; }, 0.5);
    // This moment falls within his slide, when a wrong target would already have drawn him below
    // the track.
    Wait(0.55);
    EXPECT_GE(position().y, 0);
    Wait(2);
    See("hitMoving", 1, 0);
}

TEST_F(RunnerClipsTest, ARunnerWhoRollsIntoAPowerBoxStaysDown) {
    Run();
    Put("powerbox", 30);
    Do("swipe down");
    Wait(2);
    // The roll was under way at the crash and must not take the body back from the death clip.
    See("hitMid", 1, 0);
}

TEST_F(RunnerClipsTest, RidingAHelmet) {
    Run();
    Wear(Helm::normal);
    SeeThrough("h_run_land");
    // Left, right and down bring him back to the middle track before the jump.
    const std::pair<const char*, const char*> moves[] = {{"left", "h_left"}, {"right", "h_right"}, {"down", "h_roll"}};
    for (const auto& [swipe, clip] : moves) {
        See("h_run");
        Do(fmt::format("swipe {}", swipe));
        SeeThrough(clip);
    }
    See("h_run");
    Do("swipe up");
    for (const char* clip : {"h_jump", "h_hang", "h_run_land", "h_run"}) See(clip);

    // With a helmet on, the crash costs the helmet and not the run, so he goes on by foot with a
    // jump.
    Crash();
    See("jump");
    EXPECT_FALSE(model().currentHelmet);
    See("run");
}

TEST_F(RunnerClipsTest, ALowriderKeepsItsOwnClipsThroughAFlight) {
    Run();
    Wear(Helm::lowrider);
    See("h_low");
    Do("give flypack");
    See("fly");
    // The helmet is hidden during the flight but stays worn, so the same object can be shown again
    // afterwards.
    EXPECT_FALSE(model().currentHelmet->activeInHierarchy());
    // The long patience covers the rest of the flight and the way down.
    See("h_low", 0, 15);
    EXPECT_TRUE(model().currentHelmet->activeInHierarchy());
    Do("swipe up");
    See("h_jump");
}

TEST_F(RunnerClipsTest, TheGlidersWingsOpenOnTheWayDown) {
    Run();
    Wear(Helm::gliderhelm);
    Do("swipe up");
    EXPECT_FALSE(WingsAreOpen());
    // They must not open at take-off but later in the jump, and they close again once he touches
    // the ground.
    Until(WingsAreOpen, 0.6);
    Until([] { return runner().IsGrounded.Value(); });
    EXPECT_FALSE(WingsAreOpen());
}

TEST_F(RunnerClipsTest, FlightsShowTheirGearAndPutItAway) {
    Run();
    Do("give flypack");
    See("fly");
    EXPECT_TRUE(game().characterAnimation->IsPlaying("WingsFly"));
    EXPECT_TRUE(model().meshFlypack->enabled() && effects().FlypackParticles()->activeSelf());
    Do("swipe left");
    SeeThrough("flyLeft");
    // The flight has to run out first, hence fifteen seconds; the gear must be gone by the time he
    // runs.
    See("hangtime", 0, 15);
    See("run");
    EXPECT_FALSE(model().meshFlypack->enabled() || effects().FlypackParticles()->activeSelf());

    Do("give springJump");
    See("pogo");
    EXPECT_TRUE(effects().SpringJumpParticles()->activeSelf());
    See("hangtime", 0, 5);
    EXPECT_FALSE(effects().SpringJumpParticles()->activeSelf());
    See("run", 0, 6);
    QuitToMenu();
    // A short wait after quitting shows that the menu does not switch the particles on again.
    Wait(0.3);
    EXPECT_FALSE(effects().SpringJumpParticles()->activeSelf());
}

TEST_F(RunnerClipsTest, APogoJumpThroughAnExpressIsNoDeathScene) {
    Run();
    Put("express", 8);
    Do("give springJump");
    Wait(0.3);
    EXPECT_FALSE(game().characterAnimation->IsPlaying("hitMoving"));
    // The character must still be level with the runner, since a death scene would move him away
    // on his own.
    EXPECT_NEAR(position().z, runner().z, 1e-6);
}

TEST_F(RunnerClipsTest, ATurboBoostThatIsLeftForTheMenuStopsShaking) {
    Run();
    Do("give headstart");
    Wait(2);
    // The second headstart comes during the flight of the first and raises it to the turbo.
    Do("give headstart");
    See("turbo");
    QuitToMenu();
    StartRun();
    // Shaking moves the camera's node away from its computed position, so in a new run the two
    // must agree.
    EXPECT_LT(glm::distance(game().characterCamera->node().position(), game().characterCamera->position), 1e-9);
}

TEST_F(RunnerClipsTest, SnowTravelsAheadOfTheRunnerAndStopsUnderARoof) {
    Boot();
    // Set before the effects are initialized, so that they choose the light snowfall.
    DeviceInfo::Instance().performanceLevel = DeviceInfo::PerformanceLevel::Low;
    const Node& weather = EngineTest::Load(R"(
CharacterRenderingEffects: {_showSnow: true, _snow: Full, _snowLow: Light, _zOffset: 90, _stars: Stars,
    flypackParticleCloudL: Cloud, flypackParticleCloudR: Cloud, springJumpParticleCloud: Cloud,
    leftJumpThruster: Puff, rightJumpThruster: Puff}
children:
  - {use: snowfall, name: Full, with: {rate: 100}}
  - {use: snowfall, name: Light, with: {rate: 40}}
  - {use: cast-thruster, name: Puff}
  - {name: Cloud, ParticleFollow: {}}
  - {name: Stars}
)");
    weather.Get<CharacterRenderingEffects>()->Initialize(model());
    const Ref<ParticleSystem> snow = weather.GetInChildren<ParticleSystem>();
    StartRun();
    Put("shelter", 30);
    Wait(0.5);
    // Under the shelter's roof the snow stops. Two seconds later he is past it, and the rate is
    // 40, that of Light and not the 100 of Full.
    EXPECT_EQ(snow->emissionRate, 0);
    Wait(2);
    EXPECT_EQ(snow->emissionRate, 40);
    // The offset of 90 given to the effects keeps the snow that far ahead of the runner.
    EXPECT_NEAR(snow->node().position().z, runner().z + 90, 1e-6);
}

TEST_F(RunnerClipsTest, TheFeetPuffOnlyWithoutAHelmet) {
    Run();
    const Ref<Renderer> puff = model().leftFoot->Find("LeftPuff")->Get<Renderer>();
    effects().PlayDoubleJumpThruster();
    EXPECT_TRUE(puff->enabled());
    Wear(Helm::normal);
    // The first puff needs time to go out, or the last check would see it and not the effect of
    // the helmet.
    Wait(0.3);
    effects().PlayDoubleJumpThruster();
    EXPECT_FALSE(puff->enabled());
}

}  // namespace
