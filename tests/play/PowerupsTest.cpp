/*
 * Gives the runner each power-up and helmet in turn and checks what it does, when it ends and what
 * it leaves behind. Tests start a run, place obstacles or coins ahead of the runner with Put,
 * issue commands and let time pass with Wait or Until, which returns how long it took. Jump
 * height, lens and speed boost are the common measures: an ordinary jump peaks near 19.3, the
 * running lens is 60 and the boost is 0. A power-up that has not been cleared away shows up in one
 * of them.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "presentation/model/CharacterModel.h"
#include "progression/helmets/HelmetThemes.h"
#include "run/guard/FollowingGuard.h"
#include "run/powerups/CoinMagnet.h"
#include "run/powerups/LongMagnet.h"
#include "run/states/Flypack.h"
#include "run/states/Running.h"
#include "run/states/SpringJump.h"
#include "support/RunTest.h"
#include "world/coins/CoinPool.h"
#include "world/pickups/Coin.h"

using namespace engine;
using Helm = Helmets::HelmType;

namespace {

class PowerupsTest : public RunTest {
protected:
    // Lets 1.5 of game time pass while it measures, so timers run on during the call.
    double JumpHeight() {
        Do("swipe up");
        return PeakOver(1.5);
    }
    // Only the clock is set to zero. The next frame then ends the helmet the way the game does
    // itself, along with whatever that has to undo.
    void RunOut() {
        helmet().Powerup->timeLeft = 0;
        Do("step 1");
        EXPECT_FALSE(game().Attachment().IsHelmetActive());
    }
    void Land() {
        // Both conditions are needed, because he is back in running mode while he is still falling
        // from a flight.
        Until([] { return game().IsInRunningMode() && runner().IsGrounded.Value(); });
    }
    /// How far the level's speed is above its ordinary ramp.
    static double Boost() { return game().currentLevelSpeed - game().Speed(game().GetDuration(), game().speed); }
    static bool LongMagnetIsOn() { return SceneInstance<LongMagnet>()->isOn(); }
};

TEST_F(PowerupsTest, TheMagnetFetchesCoinsFromOtherLanesUntilItsTimeIsUp) {
    Run();
    Do("give coinmagnet");
    Wait(4);
    Do("give coinmagnet");
    Put("coinLine", 80, -1);
    // The first magnet is already 4 old when the second is taken. Counting from the second, 10
    // means a fresh start, where keeping the old clock would give 6 and adding up would give 16.
    EXPECT_NEAR(Until([] { return !CoinMagnet::Instance()->IsActive(); }), 10, 0.1) << "a second one starts afresh";
    const int coins = stats().coins();
    EXPECT_GT(coins, 0);
    EXPECT_EQ(stats().coinsCoinMagnet(), coins);

    // The same line in the same lane, now without a magnet, shows that the coins above came from
    // its pull and not from his own path.
    Put("coinLine", 80, -1);
    Wait(3);
    EXPECT_EQ(stats().coins(), coins);
}

TEST_F(PowerupsTest, SuperShoesJumpTwiceAsHighAndFetchWhatTheyPassOver) {
    Run();
    Do("give supershoes");
    Put("coinLine", 40);
    EXPECT_NEAR(JumpHeight(), 40, 0.5);
    EXPECT_GE(stats().coins(), 5);

    Until([] { return !game().HasSuperShoes(); }, 9);
    EXPECT_LT(JumpHeight(), 20);
    EXPECT_FALSE(LongMagnetIsOn());
}

TEST_F(PowerupsTest, AHighJumpThatClipsARoofsEdgeStillGetsOver) {
    Run();
    Do("give supershoes");
    const double front = Put("train", 30).position().z;
    Do("swipe up");
    // The stumble is awaited first, so the jump is known to have clipped the edge and not simply
    // cleared the train.
    Until([] { return runner().IsStumbling(); }, 0.5);
    Until([front] { return position().z > front + 10; }, 1);
    EXPECT_FALSE(game().isDead);
}

TEST_F(PowerupsTest, TheJetpackFliesOverCoinsAndHoldsTheShoes) {
    Run();
    Do("give supershoes");
    Do("give flypack");
    const double speed = game().currentSpeed;
    EXPECT_NEAR(speed, 2 * game().currentLevelSpeed, 0.1);
    Wait(2);
    EXPECT_EQ(position().y, 95);
    Land();
    EXPECT_GT(stats().coinsWithFlypack(), 0);
    // The shoes were taken before the flight and still have more than 8 left after it, so the time
    // in the air was not charged to them.
    EXPECT_GT(stats().GetActivePowerups().at(0)->timeLeft, 8);
    EXPECT_EQ(stats().GetActivePowerups().size(), 1);
    EXPECT_NEAR(JumpHeight(), 40, 0.5);
}

TEST_F(PowerupsTest, CoinsComeIntoSightOnlyAsTheyGrowAndLeaveItAsTheyShrink) {
    struct Sighting {
        double distance, size;
    };
    for (const char* flight : {"give flypack", "give springJump"}) {
        Run();
        Do(flight);
        std::map<const Node*, Sighting> firstSeen;
        double largestPassed = 0;
        for (int frame = 0; frame < 240; ++frame) {
            Do("step 1");
            const Vec3 eye = Camera::Main()->node().position();
            for (const Ref<Node>& coin : CoinPool::Instance()->node().children()) {
                // Coins that can no longer be picked up are passed over, as they are not on offer
                // to the player.
                if (!coin->activeInHierarchy() || !coin->Get<Coin>()->canPickup) continue;
                const double size = coin->child(0).localScale().x;
                // try_emplace keeps the first entry, so each coin is recorded as it was when it
                // came into sight, and later frames change nothing.
                firstSeen.try_emplace(coin.get(), Sighting{glm::distance(coin->position(), eye), size});
                const double z = coin->position().z;
                // Looks at coins between the camera and a point 20 behind the runner. With the
                // camera at 430 and the runner at 500, that is from 430 to 480, where they must
                // have shrunk to nothing.
                if (z > eye.z && z < runner().z - 20) largestPassed = std::max(largestPassed, size);
            }
        }
        // Without this, a flight that showed no coins would pass, since the loop below would have
        // nothing to check.
        ASSERT_GT(firstSeen.size(), 20);
        for (const auto& [coin, seen] : firstSeen) {
            // A coin may appear at full size beyond the end of the fog, but nearer than that it
            // has to start at less than a fifth.
            EXPECT_TRUE(seen.distance >= Atmosphere::Instance().fogEnd || seen.size < 0.2)
                << flight << ": " << seen.distance;
        }
        EXPECT_EQ(largestPassed, 0) << flight;
        QuitToMenu();
    }
}

TEST_F(PowerupsTest, HighCoinsThatATakeOffClearsShrinkAwayOutOfReach) {
    Run();
    Do("give springJump");
    // He has to be high up before the line is placed, because coins at height 95 stay hidden from
    // a runner on the ground.
    Until([] { return position().y > 80; });
    Node& line = Put("coinLine", 150, 0, 95);
    // Held by its own Ref, since the coin is about to leave the line and child(0) would no longer
    // lead to it.
    const Ref<Node> coin = line.child(0);
    const auto size = [&coin] { return coin->child(0).localScale().x; };
    Wait(0.5);
    ASSERT_TRUE(coin->Get<Coin>()->meshRenderer->enabled()) << "shown while he is up there";
    ASSERT_EQ(size(), 1) << "grown in";

    Do("give flypack");
    Do("step 1");
    EXPECT_EQ(coin->parent(), &line);
    EXPECT_TRUE(coin->Get<Coin>()->meshRenderer->enabled());
    EXPECT_GT(size(), 0.9);
    // Out of reach from the first frame, although it still hangs on the line at nearly full size.
    // It then shrinks over the next moments and returns to the pool only when that is done.
    EXPECT_FALSE(coin->Get<Coin>()->canPickup);
    Wait(0.15);
    EXPECT_GT(size(), 0.1);
    EXPECT_LT(size(), 0.9);
    Wait(0.2);
    EXPECT_NE(coin->parent(), &line) << "back in the pool";

    const int coins = stats().coins();
    Until([&line] { return runner().z > line.position().z + 300; });
    EXPECT_EQ(stats().coins(), coins);
}

TEST_F(PowerupsTest, HighCoinsThatNothingShowedLeaveUnseenAtATakeOff) {
    for (const char* flight : {"give flypack", "give headstart"}) {
        Run();
        Node& line = Put("coinLine", 150, 0, 95);
        Do("step 1");
        ASSERT_EQ(line.childCount(), 7);
        ASSERT_FALSE(line.GetInChildren<Renderer>()->enabled()) << "hidden while he is on the ground";

        // The pool may lend them straight on to the flight's own coins, so it is the line that must be bare.
        Do(flight);
        // The first look comes before any step, so the line must be bare as soon as the command
        // returns, and it must stay so.
        for (int frame = 0; frame < 30; ++frame) {
            EXPECT_EQ(line.childCount(), 0) << flight << ", frame " << frame;
            Do("step 1");
        }
        QuitToMenu();
    }
}

TEST_F(PowerupsTest, AJetpackTakenInAnUnderpassDoesNotForbidJumpsForGood) {
    Run();
    // The tag makes this gate count as an underpass. The jetpack then lifts him out of it, so he
    // does not leave by running through, and the jump at the end shows that he may jump again.
    Put("helmetGate", 5).setTag("Underpass");
    Until([] { return runner().IsInsideUnderpass(); });
    Do("give flypack");
    Land();
    EXPECT_GT(JumpHeight(), 19);
}

TEST_F(PowerupsTest, AHeadstartClimbsThroughItsTurboLevelsToARowOfPrizesAndSkipsSomeRamp) {
    Run();
    // Each further headstart is given in mid-flight and lifts him one level higher, from 95 to 105
    // to 120.
    for (const double height : {95, 105, 120}) {
        Do("give headstart");
        Wait(2);
        EXPECT_EQ(position().y, height);
    }
    EXPECT_GT(lens(), 65);
    Land();
    Wait(1);
    // The prizes lie side by side, so he can take one only, and it may be either a power-up or a
    // chest.
    EXPECT_EQ(stats().pickedUpPowerups() + stats().chestPickups(), 1);
    EXPECT_GT(Boost(), 10);
    EXPECT_NEAR(lens(), 60, 1e-6);
}

TEST_F(PowerupsTest, ThePogoStickArcsThroughCoinsAndASwipeDownCutsItShort) {
    Run();
    const double start = position().z;
    Do("give springJump");
    // Running mode returns about 800 after the start while he is still in the air, hence the
    // separate landing below.
    Until([] { return game().IsInRunningMode(); });
    EXPECT_NEAR(position().z - start, 800, 5);
    EXPECT_EQ(stats().coinsWithSpringJump(), 12);
    Land();

    Do("give springJump");
    // Two further jumps are set by hand, so that the 0 afterwards shows the swipe gave them up.
    game().springJumpsLeft = 2;
    int stops = 0;
    game().springJump->OnStop.Subscribe(this, [&stops] { ++stops; });
    Wait(2);
    Do("swipe down");
    Until([] { return runner().IsGrounded.Value(); }, 0.9);
    EXPECT_EQ(game().springJumpsLeft, 0) << "too low to bounce again";
    EXPECT_EQ(stops, 1);
    // The handler refers to a local counter, so it has to leave the event before the test returns.
    game().springJump->OnStop.UnsubscribeAll(this);
}

TEST_F(PowerupsTest, APogoJumpThatEndsHighEnoughBouncesAgainAndStopsOnlyOnce) {
    Run();
    int starts = 0;
    int stops = 0;
    game().springJump->OnStart.Subscribe(this, [&starts] { ++starts; });
    game().springJump->OnStop.Subscribe(this, [&stops] { ++stops; });
    Do("give springJump");
    game().springJumpsLeft = 1;
    // Raised by the roll landing height, he is high enough for the jump that is left to be used
    // when the spring ends. That gives two starts, but only one stop.
    runner().node().setPosition(position() + kUp * Running::kRollLandingHeight);
    game().springJump->EndSpring();
    Until([&stops] { return stops > 0; });
    Land();
    Wait(1);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(stops, 1);
    game().springJump->OnStop.UnsubscribeAll(this);
}

TEST_F(PowerupsTest, TheCameraNeverJumpsOnTheWayUpOrDown) {
    Run();
    for (const char* flight : {"give flypack", "give springJump"}) {
        double lastHeight = game().characterCamera->position.y;
        int framesLanded = 0;
        Do(flight);
        Until([&] {
            const double height = game().characterCamera->position.y;
            // exchange hands back the height of the look before and stores the new one, so each
            // look is compared with the last and may differ by 4 at most.
            EXPECT_NEAR(height, std::exchange(lastHeight, height), 4) << flight;
            // The count rises only while he is grounded, so the camera is watched for ten grounded
            // frames more before the eleventh ends the loop.
            return runner().IsGrounded.Value() && ++framesLanded > 10;
        });
    }
}

TEST_F(PowerupsTest, AHelmetNeedsLeaveTakesOneCrashAndCoolsDown) {
    Run();
    const auto stock = [] { return PlayerInfo::Instance().GetUpgradeAmount(PropType::helmet); };
    // Runs him through a helmet gate, which gives him leave, then double-taps and tells whether a
    // helmet is on.
    const auto boards = [this] {
        Put("helmetGate", 10);
        Wait(0.6);
        Do("doubletap");
        return helmet().isActive;
    };
    Do("doubletap");
    EXPECT_EQ(stock(), 3) << "the track has not allowed it yet";
    EXPECT_TRUE(boards());
    EXPECT_EQ(stock(), 2);

    Crash();
    Wait(2);
    EXPECT_FALSE(game().isDead);
    // The double tap falls about 2.6 after the crash (2 here and 0.6 in the helper) and is
    // refused. The next one falls at about 5.8 and is accepted, so the cool-down ends somewhere
    // between.
    EXPECT_FALSE(boards());
    Wait(2.6);
    EXPECT_TRUE(boards());
    // This helmet is left to run its full 30, so the crash that follows meets him without one and
    // kills him.
    EXPECT_NEAR(Until([] { return !helmet().isActive; }, 31), 30, 0.2);
    Crash();
    EXPECT_TRUE(game().isDead);
}

TEST_F(PowerupsTest, AWaterBurstDoesNotColourALaterHelmetsEnd) {
    Run();
    Wear(Helm::normal);
    Put("water", 20);
    Wait(6);
    // The helmet takes the water in his place, and the hit it recorded must not stay behind as the
    // cause of something later.
    EXPECT_FALSE(game().isDead);
    EXPECT_NE(game().HitType(), Character::CriticalHitType::FallIntoWater);
}

TEST_F(PowerupsTest, EachHelmetAbilityActsAndEnds) {
    Run();
    Wear(Helm::bouncer);
    EXPECT_NEAR(JumpHeight(), 40, 0.5);
    RunOut();
    EXPECT_FALSE(LongMagnetIsOn());

    Wear(Helm::lowrider);
    Put("lowBoard", 30);
    Wait(1);
    EXPECT_TRUE(helmet().isActive) << "it passes under the board";
    RunOut();
    // The controller has to be back at its ordinary height, or he would go on fitting under boards
    // without the helmet.
    EXPECT_EQ(runner().characterController->height(), 12);

    Wear(Helm::speedhelm);
    // Speed and lens are read 1.2 after each change, so that both have arrived: 30 and 65 with the
    // helmet, 0 and 60 without it.
    Wait(1.2);
    EXPECT_NEAR(Boost(), 30, 0.1);
    EXPECT_NEAR(lens(), 65, 1e-6);
    RunOut();
    Wait(1.2);
    EXPECT_NEAR(Boost(), 0, 0.1);
    EXPECT_NEAR(lens(), 60, 1e-6);

    const auto airTime = [this] {
        Do("swipe up");
        return Until([] { return runner().IsGrounded.Value(); });
    };
    Wear(Helm::gliderhelm);
    EXPECT_GT(airTime(), 1.3);
    RunOut();
    EXPECT_LT(airTime(), 0.9);

    // Measures how much track goes by until he counts as being in the other lane. The teleport has
    // to save about 10 of it against an ordinary change, so the helmet is taken off before the
    // second swipe.
    const auto laneLength = [this](const char* swipe, int lane) {
        const double start = position().z;
        Do(swipe);
        Until([lane] { return runner().TrackIndex() == lane; });
        return position().z - start;
    };
    Wear(Helm::flamingo);
    const double teleported = laneLength("swipe left", 0);
    RunOut();
    EXPECT_NEAR(laneLength("swipe right", 1) - teleported, 10, 2.5);
}

TEST_F(PowerupsTest, EveryThemeGivesThePowerThatTheShopPromises) {
    Run();
    for (const auto& [helmType, themes] : *HelmetThemes::helmetThemes) {
        for (const HelmetThemes::HelmetTheme& theme : themes) {
            PlayerInfo::Instance().helmetUserData().SetThemeOwned(helmType, theme.identifier);
            PlayerInfo::Instance().helmetUserData().SetThemeActive(helmType, theme.identifier, true);
            std::vector<HelmAbility> worn;
            helmet().OnSwitchToHelmet.Subscribe(this, [&worn](auto, const auto& abilities) { worn = abilities; });
            Wear(helmType);
            // Taken off within the same pass, since the handler writes into a vector that ends
            // with it.
            helmet().OnSwitchToHelmet.UnsubscribeAll(this);
            EXPECT_EQ(worn.back(), theme.power) << NameOf(theme.identifier);
            // The height is of no interest here. The jump makes each power act once before it is
            // ended.
            JumpHeight();
            RunOut();
        }
    }
}

TEST_F(PowerupsTest, APauseDoesNotTripTheTeleportersKillSwitch) {
    Run();
    Wear(Helm::flamingo);
    game().TriggerPause(true);
    Wait(1);
    game().TriggerPause(false);
    Wait(0.2);
    EXPECT_TRUE(helmet().isActive);
}

TEST_F(PowerupsTest, APauseAsATeleportCrossesFromRoofToRoofChangesNothing) {
    // The heights over the crossing, and the landings in it.
    using Crossing = std::pair<std::vector<double>, int>;
    // Plays the same crossing with or without a pause and returns 20 frames of heights and the
    // number of landings. The two results are compared exactly, so both runs must start and
    // proceed alike.
    const auto cross = [this](bool paused) {
        Run();
        Wear(Helm::flamingo);
        Put("rampTrain", 40, 0);
        Put("rampTrain", 40, 1);
        // Waits until he stands on the roof, because a teleport from the ramp or the ground would
        // cross no gap between roofs.
        Until([] { return position().y > 28 && runner().IsGrounded.Value(); });
        Wait(0.2);
        Do("swipe right");
        // Short of the gap between the two roofs, which the next step reaches.
        Until([] { return position().x > 7; });
        Crossing crossing;
        runner().OnLanding.Subscribe(this, [&crossing](const Ref<Node>&) { ++crossing.second; });
        if (paused) {
            const Vec3 before = position();
            game().TriggerPause(true);
            Wait(1);
            EXPECT_EQ(position(), before);
            // If the pause broke the contact with the roof, resuming would count as one landing
            // more.
            EXPECT_TRUE(runner().characterController->isGrounded());
            game().TriggerPause(false);
        }
        for (int frame = 0; frame < 20; ++frame) {
            Do("step 1");
            crossing.first.push_back(position().y);
        }
        runner().OnLanding.UnsubscribeAll(this);
        return crossing;
    };
    const Crossing unpaused = cross(false);
    EXPECT_EQ(cross(true), unpaused);
}

TEST_F(PowerupsTest, ATeleportingHopBlinksTheRiderAwayAndBackAndLeavesMotesBehind) {
    Run();
    const Node& model = runner().characterModel->node();
    const ParticleSystem& motes = *Scene::Find("TeleportBurst")->Get<ParticleSystem>();
    const auto hop = [&](const char* swipe) {
        Do(swipe);
        // Short enough to catch the model while it is still thin. Half a second later it has its
        // full size again.
        Wait(0.08);
        return std::pair{model.localScale().z, motes.particleCount()};
    };
    Wear(Helm::flamingo);
    const auto [thinnest, left] = hop("swipe left");
    EXPECT_LT(thinnest, 0.5);
    EXPECT_GT(left, 0);
    Wait(0.5);
    EXPECT_EQ(model.localScale(), kOne);

    RunOut();
    Wait(0.5);
    // The second hop must neither thin the model nor show motes, so those of the first must also
    // be gone by now.
    EXPECT_EQ(hop("swipe right"), std::pair(1.0, 0)) << "an ordinary lane change";
}

TEST_F(PowerupsTest, DyingAsASpeedHelmetWearsOffLeavesNoBoost) {
    Run();
    Wear(Helm::speedhelm);
    Wait(1.2);
    RunOut();
    // The crash comes one frame after the helmet ends, while the boost is still on its way down,
    // and dying must not freeze it there.
    Crash();
    Wait(1);
    EXPECT_NEAR(Boost(), 0, 0.1);
    EXPECT_NEAR(lens(), 60, 1e-6);
}

TEST_F(PowerupsTest, QuittingInAnyStateLeavesNothingForTheMenuOrTheNextRun) {
    // Each list is one run, played step by step and then abandoned. "crash" is no command of the
    // game but a call to the helper.
    const std::vector<std::vector<std::string>> situations = {
        {"give supershoes", "give coinmagnet", "give doubleMultiplier", "give helmet", "give flypack", "step 30"},
        {"give supershoes", "give springJump", "step 60", "swipe left"},
        {"give springJump", "step 60", "swipe down"},
        {"give headstart", "step 100", "give headstart", "step 10"},
        {"give helmet", "step 70", "swipe down"},
        {"give helmet", "crash", "step 2"},
        {"swipe up", "step 30", "crash", "step 40"},
    };
    Boot();
    PlayerInfo::Instance().setCurrentHelmet(Helm::speedhelm);
    for (const std::vector<std::string>& situation : situations) {
        SCOPED_TRACE(testing::PrintToString(situation));
        StartRun();
        // The cast drops the result of Do, because both arms of the conditional have to be void.
        for (const std::string& command : situation) command == "crash" ? Crash() : void(Do(command));
        QuitToMenu();
        // The camera needs a moment to reach the menu's lens of 43, which is then compared almost
        // exactly.
        Wait(1.5);
        EXPECT_NEAR(lens(), 43, 1e-6);
        EXPECT_LT(glm::length(position()), 1);
        EXPECT_EQ(runner().characterRoot->localRotation(), kNoRotation);
        EXPECT_FALSE(runner().helmetCrashParticleSystem->node().activeSelf());
        EXPECT_FALSE(game().characterAnimation->IsPlaying("WingsFly"));
        EXPECT_EQ(CoinPool::Instance()->NumberOfActiveCoins(), 0);

        // A second run follows at once, since something left over may stay unseen in the menu and
        // act only when he runs again.
        StartRun();
        EXPECT_FALSE(game().flypack->isActive || game().springJump->isActive || game().running->transitionFromHeight);
        EXPECT_FALSE(game().HasSuperShoes() || game().Attachment().IsHelmetActive() || LongMagnetIsOn());
        EXPECT_TRUE(runner().characterController->detectCollisions() && runner().characterCollider->enabled());
        EXPECT_TRUE(stats().GetActivePowerups().empty());
        EXPECT_TRUE(FollowingGuard::Instance()->isShowing);
        EXPECT_EQ(PlayerInfo::Instance().scoreMultiplier(), 1);
        EXPECT_NEAR(Boost(), 0, 0.1);
        // The ordinary height also rules out shoes or a bouncing helmet still at work, as either
        // would take him to 40.
        EXPECT_NEAR(JumpHeight(), 19.3, 0.2);
        QuitToMenu();
    }
}

}  // namespace
