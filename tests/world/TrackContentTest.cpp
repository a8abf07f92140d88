/*
 * Checks coins, pickups, trains and track pieces inside a live run, which SetUp starts for each
 * test. Pickups are cloned from the track and told directly that they were taken, so the runner
 * needn't reach them. Where his place matters, the test lays the piece next, clears its obstacles
 * and moves him there before it steps on. About 60 steps make a second.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "run/stats/GameStats.h"
#include "support/EngineTest.h"
#include "support/TrackRunTest.h"
#include "world/coins/CoinLine.h"
#include "world/coins/InAirCoinsManager.h"
#include "world/obstacles/MovingTrain.h"
#include "world/pickups/Coin.h"
#include "world/pickups/DailyLetterPickup.h"
#include "world/pickups/PickupParticles.h"
#include "world/pickups/PickupRotate.h"
#include "world/pickups/PowerUpPickups.h"
#include "world/pickups/PrizePickups.h"
#include "world/variation/SpawnUpgradeManager.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class TrackContentTest : public TrackRunTest {
protected:
    void SetUp() override { StartRun(); }
    // The extra step gives errors caused by the last lines of a test the chance to appear before
    // the list is checked.
    void TearDown() override {
        Do("step 1");
        EXPECT_THAT(errors, ElementsAre());
    }

    static Ref<PickupParticles> Feedback() { return Character::Instance()->CharacterPickupParticleSystem; }

    /// A pickable copy of one of the track's pickups.
    template <class Kind>
    static Ref<Kind> Fresh() {
        // The track's own pickups may be inactive, so those are searched too. The result isn't
        // checked, so the track must hold at least one of this kind. Cloning it leaves the
        // original untaken.
        const Ref<Kind> pickup = Scene::Clone(Scene::FindFirst<Kind>(Inactive::Include)->node()).template Get<Kind>();
        pickup->Activate();
        return pickup;
    }

    // The pitch depends on the coins taken before, because they all report to the same particles.
    // Calls within a test therefore form one series, and their order matters.
    static double PitchOfCoinAt(double height) {
        BorrowedCoins coins;
        coins.Lay({0, height, 0});
        coins.nodes()[0]->Get<Coin>()->NotifyPickup(Feedback());
        coins.Return();
        return Feedback()->CoinPickup.maxPitch;
    }
};

TEST_F(TrackContentTest, QuittingAFlightLeavesNoCoinsAndThePoolShrinksByFives) {
    Game::Instance()->PickupFlypack();
    Do("step 20");
    Game::Instance()->StartTopMenu();
    Do("step 30");
    CoinPool& pool = *CoinPool::Instance();
    // The flight is broken off with its coins still laid out. They all have to be back in the pool
    // once the menu is up.
    EXPECT_EQ(pool.NumberOfActiveCoins(), 0);

    const int free = pool.NumberOfFreeCoins();
    Do("step 300");
    EXPECT_EQ(pool.NumberOfFreeCoins(), free - 5);
}

TEST_F(TrackContentTest, AHighLineIsHiddenUntilThePogoStickShowsIt) {
    Node& node = Scene::Create("High");
    node.setPosition({0, 90, 500});
    node.Add<CoinLine>()->OnActivate();
    ASSERT_EQ(node.childCount(), 7);
    EXPECT_FALSE(node.GetInChildren<Renderer>()->enabled());
    CoinLineManager::Instance()->ToggleLines(true);
    EXPECT_TRUE(node.GetInChildren<Renderer>()->enabled());
    CoinLineManager::Instance()->ClearTopLevelLines();
    // ClearTopLevelLines only starts the shrinking. The wait runs one step beyond its time so that
    // the last frame of it is over too.
    EXPECT_EQ(node.childCount(), 7) << "they shrink away first";
    Wait(PickupRotate::kShrinkAwayTime + Time::kStep);
    EXPECT_EQ(node.childCount(), 0);
}

TEST_F(TrackContentTest, TheCoinSoundClimbsAlongAnArcAndStartsAgainOnASurface) {
    // Each coin in the air is a semitone higher than the one before: the first gives 2^(1/12), the
    // next 2^(2/12), however far apart they hang.
    EXPECT_DOUBLE_EQ(PitchOfCoinAt(10.1), std::exp2(1 / 12.0));
    EXPECT_DOUBLE_EQ(PitchOfCoinAt(80), std::exp2(2 / 12.0));
    for (int coin = 0; coin < 20; ++coin) PitchOfCoinAt(15);
    // This is the 23rd coin in a row, but the climb stops at 16 semitones.
    EXPECT_DOUBLE_EQ(PitchOfCoinAt(15), std::exp2(16 / 12.0));
    // Coins resting on a surface, each of which sets the pitch back to 1. The 10.0 here against
    // the 10.1 above marks how narrow the line between resting and hanging is.
    for (const double resting : {0.0, 8.8, 10.0, 29.0, 35.0}) EXPECT_EQ(PitchOfCoinAt(resting), 1) << resting;
    const double firstInFlight = PitchOfCoinAt(95);
    EXPECT_GT(PitchOfCoinAt(95), firstInFlight);
}

TEST_F(TrackContentTest, EachPickupCountsOnce) {
    GameStats& stats = GameStats::Instance();
    // Keys belong to the profile and may not start at 0, so their gain is compared and not their
    // number.
    const int keys = PlayerInfo::Instance().amountOfKeys();
    const Ref<IPickup> pickups[] = {Fresh<GemPickup>(),        Fresh<ChestPickup>(),
                                    Fresh<PickupSuperChest>(), Fresh<SuperShoesPickup>(),
                                    Fresh<CoinMagnetPickup>(), Fresh<DoubleScoreMultiplierPickup>(),
                                    Fresh<FlypackPickup>()};
    for (const Ref<IPickup>& pickup : pickups) {
        pickup->NotifyPickup(Feedback());
        // The second call must be ignored, or the total for this kind would come to 2.
        pickup->NotifyPickup(Feedback());
        EXPECT_FALSE(pickup->meshRenderer->enabled() || pickup->pickupCollider->enabled());
    }
    EXPECT_THAT((std::vector{PlayerInfo::Instance().amountOfKeys() - keys, stats.chestPickups(),
                             stats.superChestPickups, stats.superShoesPickups(), stats.coinMagnetsPickups(),
                             stats.doubleMultiplierPickups(), stats.flypackPickups()}),
                testing::Each(1));

    // The flypack taken above has the runner in flight. The pogo stick has to refuse and stay on
    // offer.
    const Ref<IPickup> pogo = Fresh<SpringJumpPickup>();
    pogo->NotifyPickup(Feedback());
    EXPECT_TRUE(pogo->canPickup) << "it can't be taken in a flight";
}

TEST_F(TrackContentTest, TakingALetterBringsOnTheNextTwoSecondsLater) {
    PlayerInfo::Instance().InitDailyWord("GO", 1000);
    const Ref<DailyLetterPickup> waiting = Fresh<DailyLetterPickup>();
    Fresh<DailyLetterPickup>()->NotifyPickup(Feedback());
    // 110 steps are just under two seconds, so the waiting pickup still shows the letter that was
    // taken. With 20 more the time is up and it shows the next.
    Do("step 110");
    EXPECT_EQ(waiting->LetterMesh->mesh->name, "letter-G");
    Do("step 20");
    EXPECT_EQ(waiting->LetterMesh->mesh->name, "letter-O");
}

TEST_F(TrackContentTest, PowerUpsKeepTheirDistance) {
    const Ref<SpawnUpgrade> point = Chunk("Gauntlet").node().GetInChildren<SpawnUpgrade>(Inactive::Include);
    const auto spawnsAt = [&point](double z) {
        Randomizer::Nodes shown;
        point->node().setPosition(kForward * z);
        point->PerformRandomizer(shown);
        return shown.size();
    };
    SpawnUpgradeManager::Instance().Restart();
    // The first upgrade must lie beyond 2000, so 2000 gives none and 2001 gives one. The next must
    // be more than 2400 further on: 4401 is exactly that far and fails, 4402 passes. A braced list
    // is evaluated from left to right, which this needs, as a spawn moves the limit.
    EXPECT_THAT((std::vector{spawnsAt(2000), spawnsAt(2001), spawnsAt(4401), spawnsAt(4402)}), ElementsAre(0, 1, 0, 1));
}

TEST_F(TrackContentTest, AnExpressMeetsTheRunnerAtItsAnchorAndResumesOnlyASoundThatWasPaused) {
    LayNext(Chunk("MorningExpress"));
    Do("step 60");
    Node& express = Chunk("MorningExpress").node().GetInChildren<MovingTrain>()->node();
    const Ref<AudioSource> sound = express.Get<AudioSource>();
    const auto pauseAndResume = [] {
        Game::Instance()->TriggerPause(true);
        Game::Instance()->TriggerPause(false);
    };
    EXPECT_EQ(express.Get<BoxCollider>()->size().z, 90);
    // The train isn't sounding yet, so resuming must not start it.
    pauseAndResume();
    EXPECT_FALSE(sound->isPlaying());

    // Without this the runner could hit an obstacle of the piece he is put down in.
    Track::Instance()->RemovePieceObstacles(express.position().z - 100);
    PutRunnerAt(express.position().z - 100);
    Do("step 2");
    // The train's body is as far beyond the anchor as the runner is short of it. With him 100
    // before it, the body is about 100 behind it, and both reach the anchor together.
    EXPECT_NEAR(express.child(0).position().z - express.position().z, express.position().z - RunnerZ(), 2);
    pauseAndResume();
    EXPECT_TRUE(sound->isPlaying());
}

TEST_F(TrackContentTest, AMovingCoinKeepsPaceWithTheRunnerAndRollsOnAfterHisDeath) {
    const Node& anchor =
        EngineTest::Load("{position: [0, 0, 150], TrackObject: {}, MovingCoin: {}, children: [{name: Coin}]}");
    anchor.Get<TrackObject>()->Activate();
    Do("step 10");
    // The coin's offset from its anchor equals the way the runner still has to go. At 10 he would
    // see it at 140 beyond the anchor, and at 150 it is there.
    EXPECT_NEAR(anchor.child(0).localPosition().z, 150 - RunnerZ(), 1e-6);
    game().Die();
    Do("step 20");
    // The runner has stopped, so at his pace the offset would stay as it was. It has to shrink by
    // more than 30 further.
    EXPECT_LT(anchor.child(0).localPosition().z, 150 - RunnerZ() - 30);
}

TEST_F(TrackContentTest, TheStairsDimTheSkyAndTheMenuBringsItBack) {
    // Reads the shared sky anew at each call. The blue part alone is enough to tell dimmed from
    // full.
    const auto sky = [] { return Atmosphere::Instance().GetColor(Atmosphere::kSkyTop).b; };
    const float daylight = sky();
    const double start = LayNext(Chunk("Underpass"));
    Track::Instance()->RemovePieceObstacles(start);
    PutRunnerAt(start);
    Do("step 80");
    EXPECT_LT(sky(), daylight);
    // Shows that he really went down the stairs and that the sky wasn't dimmed for another reason.
    EXPECT_LT(Character::Instance()->node().position().y, -15);

    Game::Instance()->StartTopMenu();
    Do("step 30");
    // An exact match: the menu restores the colour from before and doesn't just brighten the sky.
    EXPECT_EQ(sky(), daylight);
}

}  // namespace
