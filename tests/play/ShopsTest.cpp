/*
 * Plays the menu's shops by touch, from the first tap to the run in which a purchase is used, and
 * checks the profile, the button texts and the model on stage against each other. Start() gives a
 * fresh launch with a known purse, and the tests then go through Tap, BrowseTo, ScrollTo and Buy.
 * Restart() launches again without setting anything, so what is read after it has come through the
 * save. Paths must name something on the current screen, and animations need frames to finish,
 * which is why the helpers step the game after touching it.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/platform/Display.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Root.h"
#include "presentation/model/CharacterModel.h"
#include "presentation/stage/UIModelController.h"
#include "progression/characters/CharacterThemes.h"
#include "progression/characters/Characters.h"
#include "progression/helmets/HelmetManager.h"
#include "progression/tasks/TasksManager.h"
#include "progression/upgrades/Upgrades.h"
#include "run/powerups/Helmet.h"
#include "screens/characters/CharacterScreen.h"
#include "screens/characters/CharacterScreenController.h"
#include "support/TrackRunTest.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Who = Characters::CharacterType;
using Helm = Helmets::HelmType;
using Theme = HelmetThemes::ThemeIdentifier;

namespace {

constexpr int kFortune = 200000;

PlayerInfo& Profile() { return PlayerInfo::Instance(); }

class ShopsTest : public TrackRunTest {
protected:
    // The profile is set after the launch, and the tutorial is marked as done so that Play leads
    // into an ordinary run.
    void Start(int coins = kFortune) {
        Launch();
        Profile().setTutorialCompleted(true);
        Profile().setAmountOfCoins(coins);
        Do("until FrontUI");
        Do("step 90");
    }

    void Restart() {
        Do("quit");
        Launch();
        Do("until FrontUI");
        Do("step 90");
    }

    // Each test here also fails on an error logged along the way, even when its own checks pass.
    void TearDown() override { EXPECT_THAT(errors, IsEmpty()); }

    void Tap(const std::string& path) {
        // Tap lets 20 frames go by after the touch. Tests that look at the very next moment send
        // the bare tap command instead.
        Do("tap " + path);
        Do("step 20");
    }

    // The result is dereferenced unchecked, so the path has to exist. To ask whether something is
    // there, use Scene::Find.
    static Node& Shown(const std::string& path) { return *Scene::Find(path); }
    static std::string TextAt(const std::string& path) { return Shown(path).GetInChildren<Label>()->text(); }
    static Vec2 PixelOf(const std::string& path) {
        // Converted to screen pixels, the unit in which the touch commands take their points.
        return Shown(path).GetInParents<Root>()->ToScreen(Shown(path).position());
    }
    static CharacterModel& OnStage() {
        return *UIModelController::Instance()->CharacterAnchor->GetInChildren<CharacterModel>();
    }
    static CharacterModel& Runner() { return *Character::Instance()->characterModel; }
    static std::shared_ptr<Mesh> BodyOf(const CharacterModel& model) {
        // Comparing the shared pointers tells whether two models wear the very same mesh, not
        // merely equal ones.
        return model.currentRender.As<MeshRenderer>()->mesh;
    }
    // True only when it is the sole popup, since the whole list is compared.
    bool IsUp(const std::string& popup) { return State()["popups"] == Json::array({popup}); }

    /// Lets go at rest, so that nothing coasts.
    void Drag(Vec2 from, Vec2 by) {
        const auto touch = [this](const char* phase, Vec2 at) { Do(fmt::format("touch {} {} {}", phase, at.x, at.y)); };
        touch("down", from);
        // Moves 1 to 8 cover the way in eighths and the other 12 repeat the end point. A drag by
        // 200 goes 25 pixels a move and then rests.
        for (int i = 1; i <= 20; ++i) touch("move", from + by * std::min(i / 8.0, 1.0));
        touch("up", from + by);
        Do("step 10");
    }

    /// Drags the carousel until that slot is in its middle.
    void BrowseTo(const std::string& slot) {
        const std::string path = "Slots/" + slot;
        const double middle = Display::width() / 2.0;
        // The slot is measured anew each round, as one drag may not be enough: from x = 800 to a
        // middle of 270 takes 530 pixels, but a drag covers at most 230. Giving up after 20 tries
        // raises no failure here, so the caller's own checks must notice.
        for (int tries = 0; tries < 20 && std::abs(PixelOf(path).x - middle) > 10; ++tries) {
            Drag({middle, PixelOf(path).y}, {std::clamp(middle - PixelOf(path).x, -230.0, 230.0), 0});
            Do("step 30");
        }
    }

    void ScrollTo(const std::string& row) {
        const Vec2 middle = PixelOf("List");
        // Being within 100 pixels of the list's middle is enough to tap the row, so a row already
        // there is not dragged at all.
        for (int tries = 0; tries < 6 && std::abs(PixelOf(row).y - middle.y) > 100; ++tries) {
            Drag(middle - Vec2{100, 0}, {0, std::clamp(middle.y - PixelOf(row).y, -250.0, 250.0)});
        }
        Do("step 30");
    }

    /// Expects the button to charge what it says.
    void Buy(const std::string& button) {
        // Read before the tap, as the sale changes the label. A label without a number, such as
        // "Selected", makes std::stoi throw, so this only works on something still for sale in
        // coins.
        const int price = std::stoi(TextAt(button));
        const int before = Profile().amountOfCoins();
        Do("tap " + button);
        EXPECT_EQ(before - Profile().amountOfCoins(), price) << button;
        SitThroughCelebrations();
    }

    void SitThroughCelebrations() {
        // Each round gives the celebration 30 frames and then a touch to move it on. If it is
        // still up after 60 rounds, the assertion below fails, but that ends only this helper and
        // not the calling test.
        for (int tries = 0; tries < 60 && IsUp("CelebrationPopup"); ++tries) {
            Do("step 30");
            Do("touch down 270 200");
            Do("touch up 270 200");
        }
        Do("step 20");
        ASSERT_THAT(State()["popups"], IsEmpty());
    }

    void Play() {
        Tap("Play");
        Until([] { return Game::Instance()->IsInRunningMode(); });
        Do("step 40");  // The offers slide in, and the track allows helmets.
    }
};

TEST_F(ShopsTest, ACharacterAndAnOutfitAreBoughtRunAndKept) {
    Start();
    Tap("Runners");
    BrowseTo("004rocco");
    // An outfit of a character not yet owned can be looked at, but Select must refuse it without
    // touching the purse.
    Tap("1CharThemeBtn");
    EXPECT_THAT(State()["labels"], Contains("UNLOCK THE CHARACTER FIRST"));
    Tap("Select");
    EXPECT_EQ(Profile().amountOfCoins(), kFortune);

    Tap("Outfits/Plain");
    Buy("Select");
    EXPECT_EQ(TextAt("Select"), "Selected");
    Tap("1CharThemeBtn");
    Buy("Select");
    EXPECT_EQ(TextAt("Select"), "Selected");
    // 15000 for the character and 8000 for the outfit leave 177000.
    EXPECT_EQ(Profile().amountOfCoins(), kFortune - 15000 - 8000);
    const auto outfit = BodyOf(OnStage());
    Play();
    EXPECT_EQ(BodyOf(Runner()), outfit);

    Restart();
    EXPECT_EQ(Profile().currentCharacter(), Who::rocco);
    EXPECT_EQ(Profile().currentThemeIndex(), 1);
    Tap("Runners");
    EXPECT_EQ(TextAt("Name/Title"), "Rocco: Showtime");
    EXPECT_NEAR(PixelOf("Slots/004rocco").x, 270, 1);
}

TEST_F(ShopsTest, AHelmetAndItsThemeAreBoughtRiddenAndKept) {
    Start();
    Profile().setAmountOfKeys(12);
    Tap("Helmets");
    Tap("Slots/001snowhelm");
    // The second tap on a slot already chosen must not put on a helmet that hasn't been paid for.
    Tap("Slots/001snowhelm");
    EXPECT_EQ(Profile().currentHelmet(), Helm::normal) << "it is still locked";
    Buy("Select");
    Tap("Slots/001snowhelm");
    EXPECT_EQ(TextAt("Select"), "Selected");

    Tap("1HelmThemeBtn");
    // The theme costs keys, so Buy, which compares coins, would not do. All 12 keys go.
    Tap("Select");
    SitThroughCelebrations();
    EXPECT_EQ(Profile().amountOfKeys(), 0);
    EXPECT_EQ(TextAt("Select"), "ON");
    Tap("Select");
    EXPECT_EQ(TextAt("Select"), "OFF");
    EXPECT_EQ(TextAt("Theme/Sign/Title"), "Sledge");

    Restart();
    Play();
    Do("doubletap");
    Do("step 5");
    EXPECT_EQ(Helmet::Instance()->GetCurrentEquippedHelmet(), Helm::snowhelm);
    EXPECT_TRUE(Helmet::Instance()->isActive && Helmet::Instance()->IsLowrider());
}

TEST_F(ShopsTest, TiersAndItemsAreBoughtUsedAndKept) {
    Start();
    Tap("Upgrades");
    // Row 001 comes twice so that a second purchase is made on top of the first. Buy reads the
    // label each time, so a changed price is allowed for.
    for (const std::string row : {"001", "001", "003", "005", "006"}) {
        ScrollTo("Rows/" + row);
        Buy(row + "/Offer/Buy");
    }
    EXPECT_EQ(TextAt("003/Amount"), "You have: 4");
    ScrollTo("Rows/004");
    Buy("004/Offer/Buy");
    EXPECT_EQ(Profile().amountOfChestesOpened(), 1);

    // Without the quit command, only what was stored during play can come back.
    Launch();  // Killed, not quit.
    Do("until FrontUI");
    Do("step 90");
    const int headstarts = Profile().GetUpgradeAmount(PropType::headstart2000);
    Play();
    Tap("Booster");
    EXPECT_EQ(State()["run"]["multiplier"], Profile().rawMultiplier() + 5);
    Do("give coinmagnet");
    Do("step 2");
    // The check comes two frames after the pickup, hence the tolerance below 16 seconds.
    EXPECT_NEAR(State()["run"]["powerups"]["coinmagnet"].get<double>(), 16, 0.1);
    Tap("Headstart");
    EXPECT_EQ(State()["run"]["state"], "Flypack");
    EXPECT_EQ(Profile().GetUpgradeAmount(PropType::headstart2000), headstarts - 1);
}

TEST_F(ShopsTest, AShortPurseOpensThePopupAndChangesNothing) {
    Start(150);
    // A copy of the whole profile, so that any change counts and not just one in the coins.
    const Json profile = State()["profile"];
    // Each road lists the buttons in the order of tapping, and the last one is the purchase that
    // 150 coins can't pay for.
    const std::vector<std::string> roads[] = {
        {"Runners", "Slots/001strong", "Select"},
        {"Helmets", "1HelmThemeBtn", "Select"},
        {"Upgrades", "000/Offer/Buy"},
        {"HelmetStock", "Pack1/Buy"},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.front());
        for (const std::string& button : road) Tap(button);
        EXPECT_TRUE(IsUp("NotEnoughCurencyPopup"));
        EXPECT_FALSE(Scene::Find("Carousel/Models"));
        EXPECT_EQ(State()["profile"], profile);
        Tap("Close");
        if (road.back() == "Select") {
            Tap("Select");
            EXPECT_TRUE(IsUp("NotEnoughCurencyPopup")) << "the refusal left the button stuck";
            Tap("Close");
        }
        // Only some of the roads leave a screen with a Back button behind them.
        if (Scene::Find("Back")) Tap("Back");
        Do("step 70");
    }
    EXPECT_EQ(Profile().GetCurrentTier(PropType::flypack), 0);
}

TEST_F(ShopsTest, ReopeningShowsThePlayersOwnLookAndStoresNothingBrowsed) {
    Start();
    Profile().UnlockTheme(Who::clown, 2);
    // The first is the player's own character in another outfit, the second a different character.
    // Neither visit may change what the shop shows when it opens again.
    for (const char* slot : {"000clown", "005otto"}) {
        Tap("Runners");
        BrowseTo(slot);
        Tap("2CharThemeBtn");
        Tap("Back");
        Do("step 70");
        Tap("Runners");
        EXPECT_EQ(TextAt("Name/Title"), "Pip");
        EXPECT_EQ(TextAt("Select"), "Selected");
        EXPECT_EQ(Profile().currentThemeIndex(), 0);
        EXPECT_EQ(PixelOf("Outfits/Marker"), PixelOf("Outfits/Plain"));
        Tap("Back");
        Do("step 70");
    }
}

TEST_F(ShopsTest, TheOutfitMarkerFollowsTheDisplayOrder) {
    Start();
    std::vector<CharacterTheme>& outfits = CharacterThemes::characterCustomThemes->At(Who::clown);
    // Theme index 0 is the plain look, so outfits[n] has index n + 1. By priority the order
    // becomes outfits[1], [2], [0], [3]: the first button shows index 2 and the third shows index
    // 1.
    outfits[0].uiPriority = 2;
    outfits[1].uiPriority = 0;
    outfits.insert(outfits.end(), 2, outfits[1]);
    outfits[2].uiPriority = 1;
    outfits[3].uiPriority = 3;
    Tap("Runners");
    // At least four outfits exist by now, yet there is no fourth button.
    EXPECT_FALSE(Scene::Find("4CharThemeBtn"));
    for (const auto& [button, outfit] : {std::pair{"1CharThemeBtn", 2}, {"3CharThemeBtn", 1}}) {
        Tap(button);
        EXPECT_EQ(UIModelController::Instance()->currentCThemeShownIndex(), outfit);
        EXPECT_EQ(PixelOf("Outfits/Marker"), PixelOf(button));
    }
}

TEST_F(ShopsTest, ARebuiltCarouselStillSells) {
    Start();
    Tap("Runners");
    BrowseTo("003darcy");
    CharacterScreen::forceRefreshOnCharacterScreen = true;
    Do("focus off");
    Do("focus on");
    Do("step 5");
    // The enum's none doubles as the number of characters. A rebuild that kept the old slots would
    // give more.
    EXPECT_EQ(Shown("Slots").childCount(), static_cast<int>(Characters::CharacterType::none));
    EXPECT_NEAR(PixelOf("Models/003darcy").x, 270, 1);
    EXPECT_EQ(TextAt("Select"), "9000");
}

TEST_F(ShopsTest, ATrialRunNeverReachesTheSave) {
    Start();
    Tap("Runners");
    Tap("Slots/001strong");
    Buy("Select");
    Tap("Gift");
    Tap("GiftPanel/Frame/Play");
    EXPECT_EQ(State()["screens"].back(), "IngameUI");
    // The trial runs as vega while the profile goes on naming the character bought above, which
    // the restart then confirms.
    EXPECT_EQ(Runner().currentRender->node().parent()->name(), "vega");
    Restart();
    EXPECT_EQ(Profile().currentCharacter(), Who::strong);
}

TEST_F(ShopsTest, TheCharacterScreensListSellsOnlyForAnOwnedCharacter) {
    Start();
    Tap("Runners");
    Tap("Upgrades");
    EXPECT_FALSE(Scene::Find("Carousel/Models"));
    for (int tier = 1; tier <= 5; ++tier) Buy("000/Offer/Buy");
    EXPECT_THAT(State()["labels"], Contains("MAX"));
    // Nori is not owned, so the list offers nothing to buy. Going back brings the offers again,
    // except for row 000, whose five tiers are used up.
    Tap("Previous");
    EXPECT_EQ(TextAt("Name/Title"), "Nori");
    EXPECT_FALSE(Scene::Find("001/Offer/Buy"));
    Tap("Next");
    EXPECT_TRUE(Scene::Find("001/Offer/Buy"));
    EXPECT_FALSE(Scene::Find("000/Offer/Buy"));
    Tap("Sheet/Close");
    EXPECT_TRUE(Scene::Find("Carousel/Models"));
}

TEST_F(ShopsTest, SkipRowsGoWithTheirTasksAndComeBackDearer) {
    Start();
    Tap("Upgrades");
    for (const std::string row : {"skiptask2", "skiptask1", "skiptask3"}) {
        ScrollTo(row);
        Buy(row + "/Offer/Buy");
        // The second row stays away after its own purchase and after the next one. The third
        // purchase completes the set, and the new set brings all its rows back.
        EXPECT_EQ(static_cast<bool>(Scene::Find("skiptask2")), row == "skiptask3");
    }
    EXPECT_EQ(TasksManager::Instance().currentTaskSet(), 1);
    EXPECT_EQ(TextAt("skiptask1/Offer/Buy"), "750");
}

TEST_F(ShopsTest, AThemeIsSwitchedOnlyWhileItIsPreviewed) {
    Start();
    Profile().UnlockTheme(Helm::normal, Theme::herohelmTheme01);  // It starts out seen.
    const auto isOn = [] { return HelmetManager::Instance().IsCustomSetEquippedForHelm(Helm::normal, 0); };
    Tap("Helmets");
    EXPECT_TRUE(Scene::Find("1HelmThemeBtn/Body/Owned"));
    // Looking at another theme ends the preview of the first, so the next tap on that one only
    // previews it again. The tap after that switches it.
    Tap("2HelmThemeBtn");
    Tap("1HelmThemeBtn");
    EXPECT_EQ(Profile().amountOfCoins(), kFortune);
    EXPECT_FALSE(isOn());
    Tap("1HelmThemeBtn");
    EXPECT_TRUE(isOn());
    Tap("1HelmThemeBtn");
    EXPECT_FALSE(isOn());
}

TEST_F(ShopsTest, AnInterruptedTeleportLeavesTheRiderWhole) {
    Start();
    Tap("Helmets");
    // Taken before any teleport, as the look that each interruption must lead back to.
    const Vec3 scale = OnStage().node().localScale();
    const auto material = OnStage().currentRender->sharedMaterial();
    BrowseTo("004wavehelm");
    // While it shrinks, while it is gone, and while it comes back.
    for (const int frames : {20, 40, 58}) {
        for (const bool leaves : {false, true}) {
            SCOPED_TRACE(fmt::format("after {} frames, leaving: {}", frames, leaves));
            BrowseTo("004wavehelm");
            // Sent bare, because the 20 frames that Tap adds would shift the moment of the
            // interruption.
            Do("tap 2HelmThemeBtn");
            Do(fmt::format("step {}", frames));
            // Shows that the warp really was under way when it was cut short.
            EXPECT_NE(OnStage().currentRender->sharedMaterial(), material);
            Do(leaves ? "tap Back" : "tap Slots/003rome");
            Do("step 2");
            EXPECT_FALSE(Scene::Find("rings")) << "the warp outlived its rider";
            Do("step 70");
            if (leaves) Tap("Helmets");
            EXPECT_EQ(OnStage().node().localScale(), scale);
            EXPECT_TRUE(OnStage().currentRender->enabled() && OnStage().currentHelmet->activeSelf());
            EXPECT_EQ(OnStage().currentRender->sharedMaterial(), material);
        }
    }
}

TEST_F(ShopsTest, OnlyTheLowriderIdlesLow) {
    Start();
    Profile().UnlockHelmet(Helm::lowrider);
    Profile().setCurrentHelmet(Helm::lowrider);
    Tap("Helmets");
    Do("step 120");
    EXPECT_TRUE(OnStage().GetAnimation()->IsPlaying("h_low"));
    Tap("Slots/008bouncer");
    Do("step 120");
    EXPECT_TRUE(OnStage().GetAnimation()->IsPlaying("h_run"));
    EXPECT_FALSE(OnStage().GetAnimation()->IsPlaying("h_low"));
}

TEST_F(ShopsTest, HelmetPacksCountInAndReopenUpToDate) {
    Start();
    Tap("HelmetStock");
    Do("tap Pack5/Buy");
    // The packs hold 5 + 1 = 6 and the count ends at 9, so it started from 3. Straight after the
    // first tap it has only reached 4, since the helmets are counted in one by one.
    EXPECT_EQ(TextAt("Stock/Amount"), "4");
    Do("tap Pack1/Buy");
    Do("step 150");
    EXPECT_EQ(TextAt("Stock/Amount"), "9");
    EXPECT_EQ(TextAt("Frame/Coins"), std::to_string(kFortune - 6 * 200));
    Tap("Close");

    // Both are changed while the popup is closed, so texts kept from the last visit would show.
    // Five at the new price make 500.
    Profile().setAmountOfCoins(7);
    Upgrades::upgrades->At(PropType::helmet).pricesRaw = {100};
    Tap("HelmetStock");
    EXPECT_EQ(TextAt("Frame/Coins"), "7");
    EXPECT_EQ(TextAt("Pack5/Buy"), "500");
}

TEST_F(ShopsTest, TheQuickListComesBackAfterTheCoinStore) {
    Start();
    Do("open UpgradesUI_quick");
    Do("step 20");
    Tap("MoreCoins");
    EXPECT_THAT(State()["popups"], ElementsAre("CoinsUI_quick", "UpgradesUI_quick"));
    Tap("Close");
    Tap("000/Offer/Buy");
    EXPECT_EQ(Profile().GetCurrentTier(PropType::flypack), 1);
}

TEST_F(ShopsTest, AFrozenCharacterIsGreyAndStill) {
    Start();
    Node& model = Scene::Clone(*Scene::Template("Cast/Sample"));
    const Ref<CharacterScreenController> controller = model.Add<CharacterScreenController>();
    controller->Initialize(AnimationClip::Load("idle"), Shader::lit, Shader::lit, 0.6, 0.7);
    const Ref<ClipState> idle = model.Get<ClipPlayer>()->State("idle");
    const auto grey = [&] { return model.GetInChildren<Renderer>()->sharedMaterial()->GetFloat("_ShiftColor"); };
    // Initialize leaves the character frozen at once: the idle is off and the grey stands at the
    // 0.6 passed in.
    EXPECT_FALSE(idle->enabled);
    EXPECT_EQ(grey(), 0.6);

    // A value below zero counts as fully thawed, with no grey left and the idle looping.
    controller->SetFreeze(-3);
    EXPECT_TRUE(idle->enabled && idle->wrap == Wrap::Loop);
    EXPECT_EQ(grey(), 0);
    // Coming to 1 by way of 0.5 is not the same as starting frozen: the idle stays enabled and
    // merely stops looping.
    controller->SetFreeze(0.5);
    controller->SetFreeze(1);
    EXPECT_TRUE(idle->enabled && idle->wrap == Wrap::Clamp) << "a gradual freeze lets the idle end";
}

}  // namespace
