/*
 * Checks that the track can be run and never tears. A planner looks for a comfortable way through
 * single chunks, while the longer tests let the bot drive by "autoplay" and read the runner, the
 * track and the coin pool between commands. The two flight tests share one gap check, which walks
 * the laid pieces, because a flight changes what lies ahead of the runner.
 */
#include <gmock/gmock.h>

#include "drive/Gestures.h"
#include "drive/bot/Planner.h"
#include "engine/core/Random.h"
#include "run/game/Revive.h"
#include "support/TrackRunTest.h"
#include "world/coins/CoinPool.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using FairTrackTest = TrackRunTest;

/// The track at the runner and ahead of him is one unbroken row of chunks.
testing::AssertionResult IsUnbroken() {
    const std::vector<Ref<TrackPiece>>& laid = Track::Instance()->laidPieces();
    double end = laid.back()->node().position().z + laid.back()->zSize;
    if (end < Character::Instance()->z + 630) return testing::AssertionFailure() << "it ends in sight, at " << end;
    // Walks from the last piece back to 50 behind the runner. With end at 990 and a zSize of 90,
    // the piece must stand at z 900, and the piece before it must then end at 900.
    for (auto piece = laid.rbegin(); end > Character::Instance()->z - 50 && piece != laid.rend(); ++piece) {
        const Node& node = (*piece)->node();
        // Positions are compared exactly, so the smallest drift or sideways shift counts as a gap,
        // and so does a piece that lies in place but is switched off.
        if (node.position() != Vec3{0, 0, end - (*piece)->zSize} || !node.activeInHierarchy()) {
            return testing::AssertionFailure() << node.name() << " does not end at " << end;
        }
        end = node.position().z;
    }
    return testing::AssertionSuccess();
}

TEST_F(FairTrackTest, EveryChunkHasAComfortableWayFromEveryLane) {
    constexpr int kVariations = 9;
    // The chunk before may have held the runner in his lane until here.
    constexpr double kApproach = 40;
    StartRun();
    Game::Instance()->StartTopMenu();
    Do("step 2");
    for (const Ref<TrackPiece>& chunk : TrackPieceController::TrackPieces()) {
        if (chunk->probability == 0 || chunk->IsJetpackPiece()) continue;
        // Nine layings give each lane three tries, since variation % 3 - 1 runs through -1, 0 and
        // 1.
        for (int variation = 0; variation < kVariations; ++variation) {
            Track::Instance()->Restart();
            // This piece comes first so that there is track under the approach, which starts 40
            // before the chunk.
            LayNext(Chunk("JetpackLanding"));
            const double start = LayNext(*chunk);
            // The routine is stepped to its end here, because the course is read straight
            // afterwards and has to find the whole chunk laid.
            while (chunk->layRoutine.Step()) {
            }
            drive::Course course = drive::Course::Between(start - kApproach, start + chunk->zSize);
            // With no prizes on the course, the way found depends on the obstacles and not on a
            // detour to collect something.
            course.prizes.clear();
            for (const double speed : {110, 220}) {
                const int lane = variation % 3 - 1;
                const drive::Body body{.position = {lane * drive::kLaneWidth, 0, start - kApproach}, .lane = lane};
                EXPECT_TRUE(
                    drive::FindWay(course, body, {.speed = speed}, start + chunk->zSize - kApproach).comfortable)
                    << chunk->node().name() << " from lane " << lane << " at " << speed;
            }
        }
    }
}

TEST_F(FairTrackTest, TheBotLearnsTheTutorialWithoutACrash) {
    StartRun(1, Player::New);
    ASSERT_TRUE(Track::Instance()->IsRunningOnTutorialTrack());
    Do("autoplay 1700");
    EXPECT_GT(RunnerZ(), 3100);
    EXPECT_TRUE(PlayerInfo::Instance().tutorialCompleted());
    EXPECT_THAT(errors, ElementsAre());
}

TEST_F(FairTrackTest, ACarelessRunnerNeverSticksOrFallsThrough) {
    constexpr int kFrames = 6000;
    constexpr int kLongestStall = 40;
    StartRun();
    // The fixed seed repeats the same whims in every run of the test, so a failure can be
    // reproduced.
    RandomGenerator whim{7};
    for (int frame = 0, stalled = 0; frame < kFrames; ++frame) {
        const double lastZ = RunnerZ();
        if (Game::Instance()->isDead) {
            Revive::Instance()->SendRevive();  // At once, before the offer opens.
            Do("step 15");
        }
        if (whim.Range(0, 1500) == 0) Do("give supershoes");
        if (whim.Range(0, 25) == 0) drive::QueueSwipe(static_cast<SwipeDir>(whim.Range(0, 4)));
        Do("autoplay 1");
        // Only an unbroken row of slow frames fails: 39 frames that gain 0.5 or less pass if the
        // next one gains more, which sets the count back to 0.
        stalled = RunnerZ() > lastZ + 0.5 ? 0 : stalled + 1;
        ASSERT_LT(stalled, kLongestStall) << "at " << RunnerZ();
        ASSERT_GT(Character::Instance()->node().position().y, -45) << "at " << RunnerZ();
    }
}

TEST_F(FairTrackTest, ALongRunWithFlightsHasNoGapAndLeaksNothing) {
    StartRun();
    const int nodesAtStart = Scene::CountNodes();
    for (int level = 0; level < 3; ++level) {
        Game::Instance()->Megaheadstart();
        Do("autoplay 120");
    }
    for (int second = 0; RunnerZ() < 100000; ++second) {
        // Passes 19, 39, 59 and so on start a flight, but only while he is running, so no flight
        // begins inside another.
        if (second % 20 == 19 && Game::Instance()->IsInRunningMode()) Game::Instance()->PickupFlypack();
        Do("autoplay 60");
        ASSERT_FALSE(Game::Instance()->isDead) << "at " << RunnerZ();
        ASSERT_TRUE(IsUnbroken());
        // Active and free coins together are what the pool holds, so the bound shows that coins
        // are used again rather than made anew over the whole distance.
        const int coins = CoinPool::Instance()->NumberOfActiveCoins() + CoinPool::Instance()->NumberOfFreeCoins();
        ASSERT_LT(coins, 500);
        // Each coin is taken off as three nodes, so a larger pool does not count as a leak: 1000
        // nodes with 100 coins count as 700.
        ASSERT_LT(Scene::CountNodes() - 3 * coins, nodesAtStart + 200);
    }
    EXPECT_THAT(errors, ElementsAre());
}

TEST_F(FairTrackTest, AFlightSoonAfterALandingLeavesTheTrackInSight) {
    const auto landed = [] { return Game::Instance()->IsInRunningMode() && Character::Instance()->IsGrounded.Value(); };
    const std::vector<std::pair<std::string, std::function<void()>>> firstFlights = {
        {"a jetpack", [] { Game::Instance()->PickupFlypack(); }},
        {"a headstart", [] { Game::Instance()->Megaheadstart(); }},
        {"a headstart with a turbo",
         [this] {
             Game::Instance()->Megaheadstart();
             Do("step 60");
             Game::Instance()->Megaheadstart();
         }},
        {"a headstart with both turbos",
         [this] {
             for (int level = 0; level < 3; ++level) {
                 Game::Instance()->Megaheadstart();
                 Do("step 60");
             }
         }},
        {"a pogo jump", [this] { Do("give springJump"); }},
    };
    for (const auto& [name, fly] : firstFlights) {
        StartRun();
        Do("autoplay 300");
        fly();
        Do("step 10");
        Until(landed, 60);
        Do("autoplay 30");
        Game::Instance()->PickupFlypack();
        // The second flight starts 30 frames after the landing, and each of its first 120 frames
        // is checked, so even a gap that closes again at once is caught.
        for (int frame = 0; frame < 120; ++frame) {
            Do("step 1");
            ASSERT_TRUE(IsUnbroken()) << "after " << name << ", frame " << frame;
        }
    }
    EXPECT_THAT(errors, ElementsAre());
}

}  // namespace
