/*
 * Drives a live run with scripted commands and reads the outcome off the runner, the statistics,
 * the guard and the camera. A test first brings a run up, through Run() or through Boot() and
 * StartRun(), then places obstacles or hands out pickups, swipes, and lets game time pass before
 * it checks. Order matters: a stumble, a death or a pickup carries over into the next step unless
 * the test clears it. Lanes lie 20 units apart in x, with the middle one at 0.
 */
#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "run/game/Revive.h"
#include "run/game/Tutorial.h"
#include "run/guard/FollowingGuard.h"
#include "services/ads/QuorvSdkListener.h"
#include "support/RunTest.h"
#include "world/track/Track.h"
#include "world/track/TrackPiece.h"

using namespace engine;

namespace {

using RunningTest = RunTest;

TEST_F(RunningTest, SwipesSteerJumpAndRoll) {
    Run();
    Do("swipe left");
    Until([] { return runner().TrackIndex() == 0; }, 0.3);
    // From lane 0 the two swipes must add up to lane 2, which is x = 20. If the second were lost,
    // the runner would stop at x = 0.
    Do("swipe right");
    Do("swipe right");
    Wait(0.6);
    EXPECT_NEAR(position().x, 20, 1e-6) << "the second swipe waits for the first";

    Do("swipe up");
    Do("swipe up");
    EXPECT_NEAR(PeakOver(0.6), 19.3, 0.2);
    EXPECT_EQ(stats().jumps(), 1) << "a swipe on the way up is dropped";
    Do("swipe up");
    Wait(0.4);
    EXPECT_EQ(stats().jumps(), 2) << "one on the way down is kept for the landing";

    // This swipe comes during the second jump, so the runner has to be brought to the ground
    // before the roll can play out. The height of 12 afterwards shows that the controller is back
    // to its standing size.
    Do("swipe down");
    Until([] { return runner().characterController->isGrounded(); }, 0.25);
    Until([] { return !runner().IsRolling(); }, 0.7);
    EXPECT_EQ(stats().rollsRightTrack(), 1);
    EXPECT_EQ(runner().characterController->height(), 12);
}

TEST_F(RunningTest, StandingUpFromARollIsNoFall) {
    Run();
    for (int roll = 0; roll < 10; ++roll) {
        Do("swipe down");
        Until([] { return !runner().IsRolling(); });
        ASSERT_TRUE(runner().characterController->isGrounded()) << "roll " << roll;
    }
}

TEST_F(RunningTest, AFingerPutDownDuringAPauseIsNoSwipe) {
    Run();
    Do("touch down 100 500");
    game().TriggerPause(true);
    Do("touch up 100 500");
    Do("touch down 400 500");
    game().TriggerPause(false);
    // The finger has moved 1 pixel from where it really went down. Measured from the touch before
    // the pause, at 100, it would be 301 pixels and count as a swipe right.
    Do("touch move 401 500");
    EXPECT_EQ(stats().trackChanges, 0);
}

TEST_F(RunningTest, EachObstacleIsPassedOrHitAsItsShapeSays) {
    enum Outcome { Clean, Stumble, Death };
    const struct {
        const char* part;
        const char* swipe;
        Outcome outcome;
    } cases[] = {
        {"hurdle", "up", Clean},      {"hurdle", "down", Death},     {"lowBoard", "down", Clean},
        {"lowBoard", nullptr, Death}, {"boom", "up", Clean},         {"boom", "down", Clean},
        {"boom", nullptr, Death},     {"bush", nullptr, Stumble},    {"powerbox", nullptr, Stumble},
        {"water", nullptr, Death},    {"train", "up", Death},        {"train", "left", Clean},
        {"express", nullptr, Death},  {"rampTrain", nullptr, Clean},
    };
    Boot();
    for (const auto& [part, swipe, outcome] : cases) {
        StartRun();
        // A stumble still running would spoil the case: a second one kills, so the bush would give
        // Death, and a clean pass would read as Stumble.
        runner().StopStumble();
        Node& obstacle = Put(part, 48);
        if (swipe) Do(fmt::format("swipe {}", swipe));
        Wait(3);
        // Death is asked first, because a dead runner may still be marked as stumbling.
        EXPECT_EQ(game().isDead ? Death : runner().IsStumbling() ? Stumble : Clean, outcome) << part << " " << swipe;
        obstacle.Destroy();
        QuitToMenu();
    }
}

TEST_F(RunningTest, BarriersAndTrainsCountAsPassedOnlyInTheirOwnLane) {
    Run();
    const auto pass = [this](const char* part, double ahead, const char* swipe) {
        // TrackIndex() runs from 0 to 2 while Put counts lanes from -1 to 1. The lane is taken
        // before the swipe, so the obstacle stands where the runner is now, not where the swipe
        // leads.
        Put(part, ahead, runner().TrackIndex() - 1);
        Do(swipe);
        Wait(1.5);
    };
    pass("hurdle", 50, "swipe up");
    pass("lowBoard", 40, "swipe down");
    // The runner has left this hurdle's lane by the time it comes up, so jumpBarrier() has to stay
    // at the 1 from the first pass.
    pass("hurdle", 80, "swipe left");
    Do("give supershoes");
    pass("train", 46, "swipe up");
    EXPECT_EQ(stats().jumpBarrier(), 1);
    EXPECT_EQ(stats().dodgeBarrier(), 1);
    EXPECT_EQ(stats().jumpsOverTrains(), 1);
    EXPECT_FALSE(runner().IsStumbling());
}

TEST_F(RunningTest, SwervingIntoATrainBouncesBackAndASecondStumbleIsFatal) {
    Run();
    const Ref<FollowingGuard> guard = FollowingGuard::Instance();
    // The guard has to be out of sight first, or its showing after the bounce would prove nothing.
    Until([guard] { return !guard->isShowing; });

    // Starting 20 behind the runner, the train stands alongside in the right lane, so the swipe
    // meets its side and not its front.
    Put("train", -20, 1);
    Do("swipe right");
    Wait(1);
    EXPECT_NEAR(position().x, 0, 1e-6);
    EXPECT_TRUE(runner().IsStumbling());
    EXPECT_TRUE(guard->isShowing);
    EXPECT_LT(guard->distance(), 20);
    EXPECT_FALSE(game().isDead);

    // A bush alone costs only a stumble, so a death here comes from the stumble that is still
    // running.
    Put("bush", 20);
    Until([] { return game().isDead; }, 0.5);
}

TEST_F(RunningTest, ATripThatFallsShortEndsTheRunRatherThanHoldingIt) {
    Boot();
    int trips = 0;
    for (const Helmets::HelmType helmType : {Helmets::HelmType::notset, Helmets::HelmType::gliderhelm}) {
        // Jumps that are ever so slightly too late, so that some catch the hurdle with the feet alone.
        for (int step = 0; step < 8; ++step) {
            // The eight distances run from 6 to 16.5, each tried without a helmet and with the
            // glider.
            const double ahead = 6 + step * 1.5;
            SCOPED_TRACE(fmt::format("{} from {}", NameOf(helmType), ahead));
            StartRun();
            runner().StopStumble();
            if (helmType != Helmets::HelmType::notset) Wear(helmType);
            Node& hurdle = Put("hurdle", ahead);
            Do("swipe up");
            Wait(0.2);
            trips += runner().IsStumbling() && !game().isDead;
            // A run may end in death, in a spent helmet or 20 units past the hurdle. A runner held
            // at the hurdle reaches none of these in the time allowed.
            Until([&] { return game().isDead || helmet().isInCooldown || position().z > hurdle.position().z + 20; },
                  1.5);
            hurdle.Destroy();
            QuitToMenu();
        }
    }
    // Without at least two real trips among the 16 runs, the loop above would pass without ever
    // having met the case.
    EXPECT_GT(trips, 1);
}

TEST_F(RunningTest, ResumingPlaysOnlyAGuardLoopThatThePausePaused) {
    Run();
    const Ref<AudioSource> loop = FollowingGuard::Instance()->node().Get<AudioSource>();
    const auto playsAfterPause = [loop] {
        game().TriggerPause(true);
        EXPECT_FALSE(loop->isPlaying());
        game().TriggerPause(false);
        return loop->isPlaying();
    };
    // Nothing has set the guard's loop going yet, so resuming must not start it. After the stumble
    // it is playing, and the same pause has to bring it back.
    EXPECT_FALSE(playsAfterPause());
    runner().StartStumble();
    EXPECT_TRUE(playsAfterPause());
    QuitToMenu();
    EXPECT_FALSE(loop->isPlaying());
}

TEST_F(RunningTest, ARunGoesOnAfterEveryKindOfDeathAndARevive) {
    Run();
    Do("give coinmagnet");
    for (const char* part : {"hurdle", "water", "express"}) {
        SCOPED_TRACE(part);
        Node& obstacle = Put(part, 60);
        Until([] { return game().isDead; });
        // Taken at the moment of death and compared exactly three seconds later: a powerup's clock
        // stands still while the runner is dead.
        const double timeLeft = stats().GetActivePowerups().at(0)->timeLeft;
        Wait(3);
        EXPECT_EQ(stats().GetActivePowerups().at(0)->timeLeft, timeLeft);

        // The runner comes back near where it died, so the obstacle has to go before the revive.
        obstacle.Destroy();
        Revive::Instance()->SendRevive();
        Until([] { return !game().isDead; });
        // A revive out of water throws the runner about twice as high as the others. The name is
        // compared as a std::string, since two char pointers would compare by address.
        EXPECT_NEAR(PeakOver(1.3), part == std::string("water") ? 29 : 14.5, 1);
        EXPECT_NEAR(position().y, 0, 0.5);
        EXPECT_TRUE(game().IsInRunningMode());
        EXPECT_EQ(game().HitType(), Character::CriticalHitType::Train);
    }
}

TEST_F(RunningTest, TheDeadNeitherFlyNorRiseForAVideoWithoutTheOffer) {
    Run();
    Crash();
    for (const char* command : {"give flypack", "give springJump", "give headstart"}) Do(command);
    // Raised by hand, as if a revive video had ended, though the player never took up the offer.
    QuorvSdkListener::OnAdEvent->Raise(QuorvSdk::AdEventType::RewardAdShowFinished, QuorvSdk::kRewardRevive, "");
    Wait(1);
    EXPECT_TRUE(game().isDead);
    EXPECT_FALSE(game().characterState());

    Revive::Instance()->SendSkipRevive();
    Until([] { return game().IsInTopMenu.Value(); }, 0.2);
}

TEST_F(RunningTest, TheTutorialSendsACrashedRunnerBackAndHoldsTheSpeed) {
    Boot(Ground::Tutorial);
    StartRun();
    EXPECT_TRUE(game().isReadyForSlideinPowerups);
    Until([] { return !game().characterState(); });
    // Kept now, because the return to the checkpoint changes the position.
    const double crashZ = position().z;
    Until([] { return game().IsInRunningMode(); }, 2);
    EXPECT_NEAR(position().z, game().track->GetLastCheckPoint(crashZ), 3);
    EXPECT_FALSE(game().isDead);
    EXPECT_EQ(game().currentSpeed, 110);

    // The second crash is left in the middle of its return, so that a return still pending would
    // show up as a shifted or disabled runner in the next run.
    Until([] { return !game().characterState(); });
    QuitToMenu();
    game().StartNewRun();
    Wait(1);
    EXPECT_NEAR(position().z, 0, 1e-6) << "the abandoned return doesn't reach into the next intro";
    EXPECT_TRUE(runner().characterController->enabled());
}

TEST_F(RunningTest, ACrashJustBeforeTheTutorialsEndStillGoesBackToACheckpoint) {
    Boot(Ground::Tutorial);
    StartRun();
    const auto volumes = game().track->tutorialTrackPiece->node().GetAllInChildren<Tutorial>(Inactive::Include);
    // The search covers inactive volumes too, and the result is used unchecked, so the tutorial
    // piece must hold a volume that ends the tutorial.
    const auto last = std::ranges::find_if(volumes, [](const Ref<Tutorial>& volume) { return volume->endTutorial; });
    Wait(0.5);
    // The runner keeps its own z beside the node's position, so both have to be moved.
    runner().z = (*last)->node().position().z - 30;
    runner().node().setPosition({0, 0.1, runner().z});
    game().Die();
    Until([] { return game().IsInRunningMode(); }, 2);
    EXPECT_GT(position().z, 1000);
    EXPECT_TRUE(game().track->IsRunningOnTutorialTrack());
}

TEST_F(RunningTest, AHeadstartOverTheTutorialEndsIt) {
    Boot(Ground::Tutorial);
    StartRun();
    Do("give headstart");
    Until([] { return game().IsInRunningMode(); });
    EXPECT_FALSE(game().track->IsRunningOnTutorialTrack());
    EXPECT_TRUE(PlayerInfo::Instance().tutorialCompleted());
}

TEST_F(RunningTest, TheCameraKeepsOutOfTunnelWallsAndOncomingTrains) {
    Run();
    const auto eye = [] { return game().characterCamera->node().position(); };
    Do("swipe left");
    const double exit = Put("tunnel", 100).position().z + 120;
    // The runner is out of the tunnel but the camera behind it is not, so following the swipe at
    // once would pull the eye into the pier.
    Until([exit] { return position().z > exit + 3; });
    Do("swipe right");
    Until([&] { return eye().z > exit - 2; });
    EXPECT_LT(eye().x, -10) << "the pier is 18 wide";

    Wait(1);
    const double usualHeight = eye().y;
    Node& express = Put("express", 60);
    Until([] { return game().isDead; });
    Wait(0.15);
    EXPECT_GT(eye().y, 48) << "the engine's smoke is that high";
    express.Destroy();
    Revive::Instance()->SendRevive();
    Wait(3);
    EXPECT_NEAR(eye().y, usualHeight, 0.5);
}

TEST_F(RunningTest, SpeedRampsUpAndMetresScore) {
    Run();
    // The argument acts as running time to add, not as a speed: topping the duration up to 100
    // gives 165, and 400 more ends at the limit of 220.
    game().ChangeCurrentSpeed(100 - game().GetDuration());
    Do("step 1");
    EXPECT_NEAR(game().currentSpeed, 165, 0.1);
    game().ChangeCurrentSpeed(400);
    Do("step 1");
    EXPECT_EQ(game().currentSpeed, 220);

    stats().CalculateScore();
    EXPECT_EQ(stats().score(), RoundToInt(position().z / 8));
    const int before = stats().score();
    Do("give doubleMultiplier");
    Wait(1);
    stats().CalculateScore();
    // Up to here a metre was worth one point, so the old score also serves as the old metre count.
    // With 100 before and 120 metres now, the score is 100 + 30 + 2 * 20 = 170.
    EXPECT_EQ(stats().score(), before + 30 + 2 * (stats().meters - before));
}

}  // namespace
