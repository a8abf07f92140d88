/*
 * Drives the real UIScreenController with small screens and popups of its own and checks in which
 * order they are set up, shown and hidden. The fixture mirrors the asset folder with links, writes
 * its prefabs over some of them and relaunches the engine on the result. NotingScreens add to one
 * shared string, `calls`, which a test takes and compares after each group of actions. Tests that
 * need a live run call StartRun first, which restarts the game on the same folder.
 */
#include <filesystem>

#include "bake/scenes/TreeExpander.h"
#include "engine/core/Json.h"
#include "engine/platform/DurableFiles.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Panel.h"
#include "foundation/profile/RewardManager.h"
#include "run/game/Game.h"
#include "run/game/SaveMeManager.h"
#include "support/ProfileTest.h"
#include "ui/navigator/Buttons.h"
#include "ui/navigator/UIBaseScreen.h"
#include "ui/navigator/UIScreenController.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Shared by all NotingScreens, so the notes of different screens stand in the order of the calls.
// Taking them empties the string, so that an expectation covers just what has happened since the
// last take.
ClassWide<std::string> calls;

/// Notes what the navigator does to it: "*" for `Init`, "+" for `Show` and "-" for `Hide`.
class NotingScreen final : public UIBaseScreen {
public:
    // These names are the keys by which the YAML below sets the fields, as in `NotingScreen:
    // {fades: true}`.
    static void Describe(Type<NotingScreen>& type) {
        type.Field("fades", &NotingScreen::fades).Field("closesItself", &NotingScreen::closesItself);
    }

    void Init() override { Note('*'); }
    // The close comes last, after the base class has shown the screen. A popup with `closesItself`
    // thus calls ClosePopup from inside its own Show.
    void Show() override {
        Note('+');
        UIBaseScreen::Show();
        if (closesItself) UIScreenController::Instance()->ClosePopup();
    }
    // The note is made at once even if the screen fades. A "-" therefore says that Hide was
    // called, not that the screen has gone.
    void Hide() override {
        Note('-');
        fades ? HideAfter(Fade()) : UIBaseScreen::Hide();
    }

private:
    static Routine Fade() { co_await RealSeconds{0.3}; }
    // The name is cut at the first bracket, so "Shop(Clone)" is noted as "+Shop ". Without a
    // bracket `find` gives npos and the whole name stays.
    void Note(char call) { *calls += call + node().name().substr(0, node().name().find('(')) + ' '; }

    bool fades = false;
    bool closesItself = false;
};

ENGINE_COMPONENT(NotingScreen);

// Keys are asset paths without ".json". The `name` inside may differ from the path, so FrontUI is
// noted as "Front" and GameoverUI as "Over". Those with a plain UIBaseScreen leave no notes, and
// Bare has no screen component at all.
constexpr const char* kResources = R"(
Prefabs/Screens/NotebookPanel: {UIBaseScreen: {}}
Prefabs/screens/FrontUI:
  name: Front
  NotingScreen: {}
  children:
    - {name: ToShop, UIButtonChangeScreen: {ScreenNameToOpen: Shop}}
    - {name: ToA, UIButtonChangeScreen: {trigger: OnRelease, screenChangeType: QueuePopup, ScreenNameToOpen: A}}
Prefabs/screens/Shop:
  name: Shop
  NotingScreen: {}
  BackBtn: {ScreenNameToOpen: FrontUI}
  UIButtonChangeScreen: {screenChangeType: SwitchScreen, ScreenNameToOpen: Hats}
Prefabs/screens/Hats: {name: Hats, NotingScreen: {}}
Prefabs/screens/GameoverUI: {name: Over, NotingScreen: {}}
Prefabs/screens/IngameUI: {UIBaseScreen: {}}
Prefabs/screens/PauseUI: {UIBaseScreen: {}}
Prefabs/screens/Bare: {}
Prefabs/popups/Short: {UIBaseScreen: {}, BackBtn: {screenChangeType: NotEnoughCurrency}}
Prefabs/popups/A: {name: A, NotingScreen: {}, Panel: {depth: 2}, children: [{name: Top, active: false, Panel: {depth: 7}}]}
Prefabs/popups/B: {name: B, NotingScreen: {}, Panel: {depth: 1}}
Prefabs/popups/Fading: {name: Fading, NotingScreen: {fades: true}}
Prefabs/popups/Empty: {name: Empty, NotingScreen: {closesItself: true}}
Prefabs/popups/EXITPopup: {NotingScreen: {closesItself: true}}
Prefabs/popups/CelebrationPopup: {name: Party, NotingScreen: {}}
)";

constexpr const char* kScene = R"(
MessageCenter: {}
children:
  - {name: World, tag: MainCamera, Camera: {}}
  - {name: Anchor, UIScreenController: {backgroundAnchor: ., screenAnchor: ., popupAnchor: .}}
)";

/// The real navigator with screens of its own, on the front menu.
class NavigatorTest : public ProfileTest {
protected:
    // The folder must be complete before the relaunch, as the navigator loads its screens from
    // there. The notes of the first push are thrown away, so a test begins with FrontUI on the
    // stack and no calls.
    NavigatorTest() {
        namespace fs = std::filesystem;
        for (const fs::directory_entry& asset : fs::recursive_directory_iterator(Folders::assets())) {
            const fs::path twin = assets.path() / asset.path().lexically_relative(Folders::assets());
            // A link can't be made in a folder that doesn't exist. A folder that is already there
            // is no error here.
            fs::create_directories(twin.parent_path());
            // Folders are made anew and not linked. Through a linked folder the prefabs written
            // below would land among the real assets.
            if (asset.is_regular_file()) fs::create_symlink(asset, twin);
        }
        // Replacing a link leaves the real asset behind it alone.
        const bake::Yaml resources = bake::Yaml::Parse(kResources, "resources");
        for (const auto& [name, tree] : resources.members()) {
            ReplaceFile(assets.path() + '/' + name + ".json", ToJsonText(bake::TreeExpander().Expand(tree)));
        }
        Relaunch(assets.path());
        Load(kScene);
        navigator = UIScreenController::Instance();
        navigator->PushScreen("FrontUI");
        Step();
        TakeCalls();
    }

    /// Starts the whole game instead, with the same screens.
    void StartRun() {
        // The first note from a screen is the sign that the menu is up, hence the wait for
        // `calls`. The navigator has to be fetched again, since the old reference belongs to the
        // game before the restart.
        Restart(assets.path());
        Scene::Load("Loading");
        while (calls->empty()) Step();
        navigator = UIScreenController::Instance();
        UIButtonGame::StartNewRun();
        while (!Game::Instance()->IsInRunningMode()) Step();
    }

    static std::string TakeCalls() { return std::exchange(*calls, {}); }
    // The result is dereferenced unchecked, so the navigator must be able to return a screen by
    // this name. `activeSelf` leaves the parents out of account.
    bool IsVisible(const std::string& name) { return navigator->GetScreenFromCache(name)->node().activeSelf(); }

    void PressBackKey() {
        // Press and release get a step each, so the engine sees the key down in one frame and up
        // in another.
        for (const bool down : {true, false}) {
            Input::QueueKey(Key::Escape, down);
            Step();
        }
    }

    TempFolder assets;
    Ref<UIScreenController> navigator;
};

}  // namespace

TEST_F(NavigatorTest, ScreensStackAndAreLoadedOnce) {
    std::vector<std::string> changes;
    navigator->OnChangedScreen.Subscribe(this, [&](const std::string& name) { changes.push_back(name); });
    navigator->PushScreen("Shop");
    navigator->PushScreen("Hats");
    // A new screen is set up before the old one hides, and hides the old one before it shows
    // itself.
    EXPECT_EQ(TakeCalls(), "*Shop -Front +Shop *Hats -Shop +Hats ");
    EXPECT_TRUE(IsVisible("NotebookPanel"));
    EXPECT_FALSE(Camera::Main()->enabled());

    // FrontUI is already at the bottom of the stack, so this goes back to it instead of adding it
    // twice. Both screens above it get a Hide, even Shop, which was hidden before, and there is no
    // second "*Front".
    navigator->PushScreen("FrontUI");
    EXPECT_EQ(TakeCalls(), "-Shop -Hats +Front ");
    navigator->PushScreen("Shop");
    navigator->BackToPrevious();
    // Just FrontUI is left by now, so this call changes nothing and logs the error expected below.
    // Going back isn't reported to OnChangedScreen either, which leaves four names for four
    // pushes.
    navigator->BackToPrevious();
    EXPECT_EQ(TakeCalls(), "-Front +Shop -Shop +Front ");
    EXPECT_FALSE(IsVisible("NotebookPanel"));
    EXPECT_TRUE(Camera::Main()->enabled());
    EXPECT_THAT(changes, ElementsAre("Shop", "Hats", "FrontUI", "Shop"));
    EXPECT_THAT(errors, ElementsAre("Tried to remove the only screen in the stack. You dun goofed."));
}

TEST_F(NavigatorTest, ButtonsAndTheBackKeyReachItByMessage) {
    // ToA has the trigger OnRelease: the press (true) must do nothing and the release (false)
    // queues the popup.
    Scene::Find("ToA")->Send("OnPress", true);
    EXPECT_THAT(navigator->popupQueue(), IsEmpty());
    Scene::Find("ToA")->Send("OnPress", false);
    EXPECT_THAT(navigator->popupQueue(), ElementsAre("A"));

    Scene::Find("ToShop")->Send("OnClick");
    PressBackKey();
    EXPECT_THAT(navigator->screenStack(), ElementsAre("FrontUI"));
    Scene::Find("ToShop")->Send("OnClick");
    // Shop's own button has the type SwitchScreen, so Hats takes Shop's place and the stack stays
    // two high.
    Scene::Find("Shop(Clone)")->Send("OnClick");
    EXPECT_THAT(navigator->screenStack(), ElementsAre("FrontUI", "Hats"));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(NavigatorTest, WhatCannotOpenChangesNothing) {
    // An empty name, a name without a prefab, and a prefab without a screen component.
    for (const char* name : {"", "Nowhere", "Bare"}) {
        navigator->PushScreen(name);
        navigator->QueuePopup(name);
        navigator->PushPopup(name);
    }
    navigator->SwitchScreen(navigator->node());
    // Three names times three calls make nine errors, and the switch to a node that isn't a screen
    // makes the tenth.
    EXPECT_EQ(errors.size(), 10);
    navigator->PushScreen("PauseUI");  // There is no run to pause.
    navigator->ClosePopup();
    EXPECT_EQ(errors.size(), 10);
    EXPECT_EQ(TakeCalls(), "");
    EXPECT_THAT(navigator->screenStack(), ElementsAre("FrontUI"));
    EXPECT_THAT(navigator->popupQueue(), IsEmpty());
}

TEST_F(NavigatorTest, QueuedPopupsWaitAndPushedOnesCover) {
    int lastClosings = 0;
    navigator->OnLastPopupClosed.Subscribe(this, [&] { ++lastClosings; });
    navigator->QueuePopup("A");
    navigator->QueuePopup("Fading");
    navigator->PushPopup("B");
    EXPECT_EQ(TakeCalls(), "*A +A *B +B ");
    const Ref<UIBaseScreen> pushed = navigator->GetScreenFromCache("B");
    // A's deepest panel is its child Top with depth 7, which counts although it is inactive. B
    // goes one above it, to 8, whatever its own depth of 1 says.
    EXPECT_EQ(pushed->node().Get<Panel>()->depth, 8);
    EXPECT_EQ(pushed->parentScreen(), "A");

    // Both open popups close, the pushed one first, and then the queue moves on to Fading.
    navigator->CloseActivePopups("Fading");
    EXPECT_EQ(TakeCalls(), "-B -A *Fading +Fading ");
    navigator->ClosePopup();
    // Counts over the whole test: closing B and A while Fading waited raised nothing.
    EXPECT_EQ(lastClosings, 1);
}

TEST_F(NavigatorTest, APopupQueuedWhileItFadesComesBack) {
    navigator->QueuePopup("Fading");
    navigator->ClosePopup();
    Step(5);
    // Five steps are too few for the fade of 0.3 seconds, so the popup is queued again while its
    // old fade still runs. That fade must not hide it when it ends.
    navigator->QueuePopup("Fading");
    Step(30);
    EXPECT_TRUE(IsVisible("Fading"));
    navigator->ClosePopup();
    Step(30);
    EXPECT_FALSE(IsVisible("Fading"));
}

TEST_F(NavigatorTest, AnEmptiedQueueNeverStaysBlocked) {
    // Empty closes during its own Show, while the navigator is still opening it. A must get its
    // turn all the same.
    navigator->QueuePopup("Empty");
    navigator->QueuePopup("A");
    EXPECT_TRUE(IsVisible("A"));

    navigator->QueuePopup("B");
    // With this set, closing A puts B aside instead of showing it, and the queue is empty until
    // RequeueDelayedPopups.
    navigator->doSaveAndDelayRemainingPopups = true;
    navigator->ClosePopup();
    EXPECT_THAT(navigator->popupQueue(), IsEmpty());
    navigator->RequeueDelayedPopups();
    EXPECT_TRUE(IsVisible("B"));
}

TEST_F(NavigatorTest, ACelebrationReplacesAMenuButCoversTheGameOverScreen) {
    navigator->PushScreen("Shop");
    TakeCalls();
    navigator->ShowUnlockAnimationForCharacter(Characters::CharacterType::otto, 0);
    navigator->QueueChest();
    navigator->ClosePopup();
    EXPECT_EQ(TakeCalls(), "*Party -Shop +Party -Party +Shop ");
    EXPECT_FALSE(*RewardManager::canShowMultipleQueuedCelebrations);

    // The second call must have no effect: the screen is shown once and one run is counted. Party
    // follows without a "-Over", as it lies on top of that screen.
    for (int i = 0; i < 2; ++i) navigator->GameOverTriggered();
    EXPECT_EQ(TakeCalls(), "*Over -Shop +Over +Party ");
    EXPECT_TRUE(*RewardManager::canShowMultipleQueuedCelebrations);
    EXPECT_EQ(player().numberOfRuns(), 1);
}

TEST_F(NavigatorTest, LeavingTheAppFreezesALiveRunAndComingBackPausesIt) {
    StartRun();
    App::SetFocused(false);
    EXPECT_EQ(Time::scale(), 0);
    App::SetFocused(true);
    // The pause screen isn't pushed by the focus event itself but in the step after it.
    EXPECT_EQ(navigator->GetTopScreenName(), "IngameUI");
    Step();
    EXPECT_THAT(navigator->screenStack(), ElementsAre("FrontUI", "IngameUI", "PauseUI"));

    navigator->GoToMainMenuFromGame();
    Step(2);
    EXPECT_THAT(navigator->screenStack(), ElementsAre("FrontUI"));
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_TRUE(Game::Instance()->IsInTopMenu.Value());
}

TEST_F(NavigatorTest, BackingOutOfAShortfallEndsTheRunOnlyIfAReviveWasWaiting) {
    StartRun();
    SaveMeManager::IncrementNumberOfUsedKeys();
    // The round with false has to come first, because the one with true ends the run.
    for (const bool reviveWaiting : {false, true}) {
        SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME = reviveWaiting;
        navigator->PushPopup("Short");
        PressBackKey();
        Step(20);
        EXPECT_FALSE(navigator->IsPopupAlreadyQueued("Short"));
        EXPECT_EQ(navigator->GetTopScreenName(), reviveWaiting ? "GameoverUI" : "IngameUI");
        // The key used above puts the price at 4. After the game over it is 2, so the count has
        // started again.
        EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), reviveWaiting ? 2 : 4);
    }
}
