/*
 * Checks which values a launch starts with and which events write them to disk. Two tests change
 * the profile, end or unfocus the game, then launch a second time and read the values back, so the
 * data folder has to outlast the first launch within a test. The helper steps until loading has
 * finished, because a change made earlier would meet a game that is still starting up.
 */
#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "foundation/options/Settings.h"
#include "foundation/profile/PlayerInfo.h"
#include "foundation/startup/LoadScene.h"
#include "support/FullDisk.h"
#include "support/PlayTest.h"
#include "ui/navigator/UIScreenController.h"

using namespace engine;

namespace {

class StartUpTest : public PlayTest {
protected:
    void LaunchAndLoad(drive::Options options = {}) {
        Launch(std::move(options));
        while (!*LoadScene::finished) Do("step 1");
        Do("step 2");
    }

    int Coins() { return State()["profile"]["coins"]; }
};

}  // namespace

TEST_F(StartUpTest, AFirstLaunchMakesANewPlayerAndSavesNothing) {
    Launch();
    EXPECT_EQ(Audio::masterVolume(), 0);
    const Json profile = State()["profile"];
    EXPECT_EQ(profile["coins"], 0);
    EXPECT_EQ(profile["keys"], 5);
    EXPECT_EQ(profile["stock"]["helmet"], 3);

    while (!*LoadScene::finished) Do("step 1");
    // The two checks bracket the loading screen: 55 steps after loading it is still active
    // although the sound is already at full volume, and at 65 it is gone.
    Do("step 55");
    EXPECT_EQ(Audio::masterVolume(), 1);
    EXPECT_EQ(Do("node LoadingScreen")["node"]["active"], true);
    Do("step 10");
    EXPECT_EQ(Do("node LoadingScreen")["node"]["active"], false);
    EXPECT_FALSE(ReadFile(data.path() + "/playerdata.0"));
}

TEST_F(StartUpTest, ClosingTheWindowAlwaysSaves) {
    LaunchAndLoad();
    Settings::setOptionSound(false);
    Settings::setOptionMessages(false);
    PlayerInfo::Instance().setAmountOfCoins(70);
    UIScreenController::isGetBtnPressed = true;
    Do("quit");

    // The clock now stands a month later, so an install date of 1 March can only come from the
    // saved profile.
    LaunchAndLoad({.now = "2026-04-01T08:00:00"});
    EXPECT_EQ(Coins(), 70);
    EXPECT_EQ(Audio::masterVolume(), 0);
    EXPECT_FALSE(Settings::optionMessages());
    EXPECT_EQ(PlayerInfo::Instance().firstInstallDate(), DateTime(2026, 3, 1, 12));
}

TEST_F(StartUpTest, LosingTheFocusSaves) {
    LaunchAndLoad();
    PlayerInfo::Instance().setAmountOfCoins(70);
    Do("focus off");
    Launch();
    EXPECT_EQ(Coins(), 70);
}

TEST_F(StartUpTest, AnUnwritableFolderIsLoggedAndTheGameGoesOn) {
    {
        const FullDisk full(0);
        LaunchAndLoad();
        PlayerInfo::Instance().setAmountOfCoins(70);
        Do("focus off");
        Do("focus on");
        Do("step 5");
    }
    // Read from the game that is still running, so 70 shows that the failed writes left the values
    // in memory alone.
    EXPECT_EQ(Coins(), 70);
    EXPECT_THAT(errors, testing::Contains(testing::StartsWith("Error saving preferences: Could not write")));
    EXPECT_THAT(errors, testing::Contains("Error saving player info: All attempts to write failed"));
}
