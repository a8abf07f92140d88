/*
 * Taps through the front menu, its shops, popups and settings, and checks which screens and popups
 * are open, what the purse holds and what survives a new start. Screens() lists the newest screen
 * last. Calling OpenMenu() a second time within a test stands for starting the game again, so
 * values read after it must have been saved. Where a test needs two actions close together, it
 * uses Do, with no Settle between them.
 */
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/widgets/TextInput.h"
#include "progression/rewards/DailyLandingAwards.h"
#include "progression/rewards/FreeRewardManager.h"
#include "run/game/Game.h"
#include "support/MenuTest.h"
#include "ui/menus/MainScreen.h"
#include "ui/navigator/UIScreenController.h"

namespace {

class FrontMenu : public MenuTest {
protected:
    static std::pair<int, int> Purse() {
        return {PlayerInfo::Instance().amountOfCoins(), PlayerInfo::Instance().amountOfKeys()};
    }
};

TEST_F(FrontMenu, OneTapTakesANewPlayerIntoTheTutorial) {
    Launch();
    Do("until FrontUI");
    EXPECT_EQ(State()["buttons"].size(), 2u);
    Do("tap Play");
    Do("autoplay 450");
    EXPECT_EQ(Screens().back(), "IngameUI");
    EXPECT_TRUE(drive::NodeAt("MessageLine").activeSelf());
    EXPECT_EQ(errors, Names{});
}

TEST_F(FrontMenu, EveryMenuIsOneTapAwayAndHasAWayBack) {
    OpenMenu();
    // The table holds std::string because "Flyer/" + button would not compile with two plain
    // character arrays.
    const std::string screens[][3] = {{"Runners", "CharacterScreen", "Back"},
                                      {"Helmets", "HelmScreen", "Back"},
                                      {"Upgrades", "UpgradesUI_shop", "Back"},
                                      {"Store", "CoinsUI_shop", "Home"},
                                      {"Ranking", "RankScreen", "Home"}};
    for (const auto& [button, screen, wayBack] : screens) {
        Tap("Flyer/" + button);
        EXPECT_EQ(Screens().back(), screen);
        Tap(wayBack);
        // An assertion rather than an expectation, since the next button can only be tapped from
        // the bare front screen.
        ASSERT_EQ(Screens(), Names{"FrontUI"});
    }
    for (const auto& [button, popup] : {std::pair{"Tasks", "Task_popup"},
                                        {"Daily", "DailyChallengePopup"},
                                        {"Rewards", "DailyRewardsPopup"},
                                        {"HelmetStock", "HelmetPopup"},
                                        {"Settings", "SettingsPopup"}}) {
        Tap(button);
        EXPECT_EQ(Popups(), Names{popup});
        Tap("Close");
        ASSERT_EQ(Popups(), Names{});
    }
}

TEST_F(FrontMenu, TheFooterLeadsRoundTheShopsAndIntoARun) {
    OpenMenu();
    Tap("Flyer/Store");
    Tap("StoreFooter(Clone)/Runners");
    // The footer puts the new screen on top of the shop instead of replacing it, so the whole path
    // stays in the list.
    EXPECT_EQ(Screens(), (Names{"FrontUI", "CoinsUI_shop", "CharacterScreen"}));
    Tap("CharacterFooter(Clone)/Upgrades");
    EXPECT_TRUE(drive::NodeAt("UpgradeUI").activeInHierarchy());
    Tap("Close");
    Tap("CharacterFooter(Clone)/Play");
    EXPECT_EQ(Screens().back(), "IngameUI");
}

TEST_F(FrontMenu, DueHintsComeUpOnceAndInOrder) {
    OpenMenu();
    PlayerInfo& player = PlayerInfo::Instance();
    player.setShouldShowDailyLandingPopup(true);
    player.setShouldShowTask1Popup(true);
    player.setShouldShowPlayerMenuPopup(true);
    UIScreenController::Instance()->PushScreen("FrontUI");
    EXPECT_EQ(Popups(), (Names{"DailyRewardsPopup", "Task_Popup"}));
    EXPECT_EQ(Screens(), Names{"FrontUI"});

    // The popup count stays at 2, so the hints already up are not raised again. The third hint
    // waits for this second push and opens a screen, not a popup.
    UIScreenController::Instance()->PushScreen("FrontUI");
    EXPECT_EQ(Popups().size(), 2u);
    EXPECT_EQ(Screens().back(), "CharacterScreen");
}

TEST_F(FrontMenu, AButtonWhoseHintIsDueShowsTheGuideOnce) {
    OpenMenu();
    Tap("Flyer/Store");
    PlayerInfo::Instance().setShouldShowHelmetPopup(true);
    Tap("Home");
    // The same button is tapped twice: the first tap gives the guide, the second the popup it
    // normally opens.
    for (const char* popup : {"TutorialPopup", "HelmetPopup"}) {
        Tap("HelmetStock");
        EXPECT_EQ(Popups(), Names{popup});
        Tap("Close");
    }
    EXPECT_TRUE(PlayerInfo::Instance().hasShownHelmetPopup());
}

TEST_F(FrontMenu, ATakenGiftAndItsCoolDownOutlastTheGame) {
    OpenMenu();
    const auto before = Purse();
    // Opening the gift and closing it without taking it must not pay anything.
    Tap("Gift");
    Tap("Close");
    EXPECT_EQ(Purse(), before);

    Tap("Gift");
    Do("tap Take");
    // Sent straight after the tap, with no Settle between, and the purse must still show a single
    // gift: 200 coins or a sixth key, never both.
    Do("send GetFreeRewardPopup(Clone) GetBtnOnClick");
    const auto after = Purse();
    EXPECT_TRUE(after == std::pair(200, 5) || after == std::pair(0, 6));
    // The countdown may already have moved on by one when it is read, so either text will do.
    EXPECT_TRUE(Shows("02:59") || Shows("03:00"));

    OpenMenu();  // Not even a quit came between.
    EXPECT_EQ(Purse(), after);
    Tap("Gift");
    EXPECT_EQ(Popups(), Names{});
    Do("clock 190");
    Tap("Gift");
    EXPECT_EQ(Popups(), Names{"GetFreeRewardPopup"});
}

TEST_F(FrontMenu, AnUnreadableGiftClockLeavesTheGiftAvailable) {
    Launch();
    MainScreen::SetNextFreeTimeStr("half past never");
    OpenMenu();
    Tap("Gift");
    EXPECT_EQ(Popups(), Names{"GetFreeRewardPopup"});
}

TEST_F(FrontMenu, ABoxGiftGoesOnToItsCelebration) {
    OpenMenu();
    FreeRewardManager::Instance()->SetFreeRewardType({.type = DailyLandingAward::DailyLandingRewardType::Chest});
    Settle();
    Tap("Take");
    EXPECT_EQ(Popups(), Names{"CelebrationPopup"});
}

TEST_F(FrontMenu, TheCoinBoxFollowsThePurseAndOffersCoinsAndKeysInTurn) {
    OpenMenu();
    Tap("Flyer/Store");
    // Noted while the coin number is still short. The longer number has to push the key icon to
    // the left.
    const double keyIconX = drive::NodeAt("Box/Gems/Icon").position().x;
    PlayerInfo::Instance().setAmountOfCoins(1234567);
    EXPECT_TRUE(Shows("1234567"));
    EXPECT_LT(drive::NodeAt("Box/Gems/Icon").position().x, keyIconX);

    for (int video = 0; video < 2; ++video) {
        Do("tap FreeCurrency");
        Do("until GetFreeRewardPopup");
        Settle();
        Tap("Take");
        Do("step 600");  // The next video has to load.
    }
    // The two videos together add 500 coins and 2 keys to the 5 he starts with, so neither kind
    // was paid twice.
    EXPECT_EQ(Purse(), std::pair(1234567 + 500, 5 + 2));
}

using SettingsMenu = MenuTest;

TEST_F(SettingsMenu, OptionsOutlastTheGame) {
    OpenMenu();
    Tap("Settings");
    for (const char* option : {"Frame/Sound", "Reminder", "Messages", "Close"}) Tap(option);
    Do("quit");

    OpenMenu();
    Tap("Settings");
    for (const char* text : {"Sound off", "Reminder on", "Messages off"}) EXPECT_TRUE(Shows(text)) << text;
    EXPECT_FALSE(Shows("Sound on"));
}

TEST_F(SettingsMenu, OnlyAGoodAnswerChangesTheName) {
    OpenMenu();
    Tap("Settings");
    Tap("ChangeName");
    drive::NodeAt("Input").Get<engine::TextInput>()->setValue("  Pip ");
    Tap("Submit");

    // A reference, so each later look at it sees the player's current name. The copy below keeps
    // the old one, as the reference would only be compared with itself.
    const std::string& name = PlayerInfo::Instance().topRunData().playerName;
    const std::string oldName = name;
    const auto answer = [this](const std::string& text) {
        // The wait gives the banner of the answer before time to go, since some answers are
        // checked for showing none.
        Do("step 250");
        Do("send SettingsPopup(Clone) SubmitNameClickListener " + text);
        Settle();
    };
    // Each pair is a reply and the banner it must raise. Status and msg have to be present with
    // the right types, so "1" in quotes fails as 7 does for msg. An empty second text means that
    // no banner may show.
    const std::pair<std::string, std::string> refusals[] = {
        {"", "Net Error."},
        {R"({"status": 2, "msg": "[ff0000]Taken"})", "[ff0000]Taken"},
        {R"({"status": 1})", "Return Data Error."},
        {R"({"status": "1", "msg": "OK"})", "Return Data Error."},
        {R"({"status": 1, "msg": 7})", "Return Data Error."},
        {R"(["status"])", "Return Data Error."},
        {R"({"status": 1, )", "Return Data Error."},
        {"[]", ""},
        {R"({"about": "status"})", ""},
    };
    for (const auto& [text, banner] : refusals) {
        answer(text);
        EXPECT_TRUE(banner.empty() ? !drive::NodeAt("RankingBanner").activeSelf() : Shows(banner)) << text;
        EXPECT_EQ(name, oldName) << text;
    }

    answer(R"({"status": 1, "msg": "OK"})");
    EXPECT_TRUE(Shows("OK") && Shows("Pip"));
    // The new start shows that the accepted name was saved and not just displayed.
    OpenMenu();
    EXPECT_EQ(PlayerInfo::Instance().topRunData().playerName, "Pip");
}

TEST_F(SettingsMenu, ASecondTapOnCloseSparesTheNextPopup) {
    OpenMenu();
    Tap("Settings");
    Do("key Escape");
    // The settings are told to close twice more after the Escape, and neither call may take down
    // the popup that has come up since.
    Do("tap SettingsPopup(Clone)/Frame/Close");
    Do("send SettingsPopup(Clone) Dismiss");
    EXPECT_EQ(Popups(), Names{"EXITPopup"});
}

TEST_F(SettingsMenu, EveryThirdTapOnTheEngineOpensTheSecret) {
    OpenMenu();
    Tap("Settings");
    for (int tap = 1; tap <= 6; ++tap) {
        Tap("SettingsPopup(Clone)/Frame/Engine");
        // Taps 1, 2, 4 and 5 leave the settings in front, while 3 and 6 bring up the secret, which
        // is closed so that the next tap can reach the engine again.
        ASSERT_EQ(Popups().front(), tap % 3 == 0 ? "SecretPopup" : "SettingsPopup");
        if (tap % 3 == 0) Tap("Ok");
    }
}

using ExitQuestion = MenuTest;

TEST_F(ExitQuestion, ItCanBeAskedAgainWhileItFadesAndThenQuits) {
    OpenMenu();
    Do("key Escape");
    Settle();
    Do("tap Close");
    // No Settle comes before this, so the second question is asked while the first is still on its
    // way out.
    Do("key Escape");
    Settle();
    EXPECT_EQ(Popups(), Names{"EXITPopup"});
    Try("tap Quit");
    EXPECT_TRUE(engine::App::hasQuit());
}

TEST_F(ExitQuestion, StayingPausesALiveRunAndLetsACrashedOnePlayOn) {
    for (const bool crashed : {false, true}) {
        OpenMenu();
        Tap("Play");
        Do("step 90");
        // The flag is set directly, which gives a crashed run without having to meet an obstacle.
        Game::Instance()->isDead = crashed;
        Do("key Escape");
        Settle();
        EXPECT_EQ(engine::Time::scale(), 0);
        Tap("Close");
        // Time stands still in both cases while the question is up. Staying leaves the living run
        // on the pause screen at scale 0 and puts the crashed one back in play at scale 1.
        EXPECT_EQ(Screens().back(), crashed ? "IngameUI" : "PauseUI");
        EXPECT_EQ(engine::Time::scale(), crashed ? 1 : 0);
    }
}

TEST_F(FrontMenu, TheNoNetworkNoticeClosesItselfAndNothingElse) {
    OpenMenu();
    UIScreenController::Instance()->PushPopup("NoNetworkPopup");
    UIScreenController::Instance()->PushPopup("SecretPopup");
    Do("step 120");
    // Popups() lists the later one first here. The notice is still there after 120 steps with
    // another popup over it, and goes once that one is closed.
    EXPECT_EQ(Popups(), (Names{"SecretPopup", "NoNetworkPopup"}));
    Tap("Ok");
    EXPECT_EQ(Popups(), Names{});
}

}  // namespace
