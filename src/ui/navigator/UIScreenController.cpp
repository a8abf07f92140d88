// The navigator's cache and its stack of screens.
#include "ui/navigator/UIScreenController.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Root.h"
#include "engine/widgets/text/Font.h"
#include "foundation/profile/RewardManager.h"
#include "run/game/Game.h"
#include "screens/gameover/GameOverScreen.h"
#include "screens/pause/PauseScreen.h"
#include "ui/navigator/BackBtn.h"
#include "ui/navigator/Buttons.h"
#include "ui/navigator/ScreenNames.h"
#include "ui/slideins/UIMessageHelper.h"

using namespace engine;
using namespace screen_names;

ENGINE_COMPONENT(UIScreenController);

void UIScreenController::Describe(Type<UIScreenController>& type) {
    using Self = UIScreenController;
    using FromSender = void (Self::*)(Ref<Node>);
    // Senders reach these methods by the strings given here, so the message names must match the
    // enumerators whose names `UIButtonChangeScreen` and `BackBtn` send. Where a method is
    // overloaded, the cast picks the version that takes the sending node.
    type.Field("backgroundAnchor", &Self::backgroundAnchor)
        .Field("screenAnchor", &Self::screenAnchor)
        .Field("popupAnchor", &Self::popupAnchor)
        .Field("superPopupAnchor", &Self::superPopupAnchor)
        .Field("MenuElements3D", &Self::MenuElements3D)
        .Field("messageHelper", &Self::messageHelper)
        .Field("mainCamera", &Self::mainCamera)
        .Field("CameraOverlay2d", &Self::CameraOverlay2d)
        .Field("root", &Self::root)
        .Field("FloatingTextFont", &Self::FloatingTextFont)
        .Field("lilitaRegularFont", &Self::lilitaRegularFont)
        .Field("titanRegularFont", &Self::titanRegularFont)
        .Field("text", &Self::text)
        .Field("size", &Self::size)
        .Field("LoadMenuOnStart", &Self::LoadMenuOnStart)
        .Field("doSaveAndDelayRemainingPopups", &Self::doSaveAndDelayRemainingPopups)
        .Message("PushScreen", static_cast<FromSender>(&Self::PushScreen))
        .Message("SwitchScreen", &Self::SwitchScreen)
        .Message("BackToPrevious", &Self::BackToPrevious)
        .Message("QueuePopup", static_cast<FromSender>(&Self::QueuePopup))
        .Message("PushPopup", static_cast<FromSender>(&Self::PushPopup))
        .Message("ClosePopup", &Self::ClosePopup)
        .Message("GoToMainMenuFromGame", &Self::GoToMainMenuFromGame);
}

Ref<UIScreenController> UIScreenController::Instance() { return SceneInstance<UIScreenController>(); }

Ref<UIBaseScreen> UIScreenController::GetScreenFromCache(std::string_view name) const {
    // Null means that the name is not loaded. A hidden screen is still found, because hiding only
    // deactivates its node.
    const Ref<UIBaseScreen>* screen = cachedScreens.Find(std::string(name));
    return screen ? *screen : nullptr;
}

// Lets callers refuse a name before they hide or pop anything, so that a bad name leaves the stack
// as it was.
bool UIScreenController::CanLoad(const std::string& name, std::string_view folder) const {
    if (GetScreenFromCache(name)) return true;
    const std::string resource = std::string(folder) + name;
    // An empty name is not looked up, since the path would then be the bare folder. It ends in the
    // log as a resource that does not exist.
    const Ref<Node> original = name.empty() ? nullptr : Scene::Template(resource);
    if (original && original->Get<UIBaseScreen>()) return true;
    Log::Error("\"{}\" {}", resource, original ? "has no UIBaseScreen at its root" : "does not exist");
    return false;
}

Ref<UIBaseScreen> UIScreenController::Load(const std::string& name, std::string_view folder, Node& anchor) {
    if (!GetScreenFromCache(name)) {
        // Needs a successful `CanLoad` first, because the template is used without a check.
        const Ref<Node> original = Scene::Template(std::string(folder) + name);
        // Cached before `Init`, both because `Tell` finds the screen through the cache and because
        // a lookup from within `Init` must get this instance and not clone another.
        cachedScreens.Set(name, Scene::AddChild(anchor, *original).Get<UIBaseScreen>());
        Tell(name, &UIBaseScreen::Init);
    }
    return GetScreenFromCache(name);
}

void UIScreenController::Tell(std::string_view name, void (UIBaseScreen::*operation)()) {
    // A name that is not in the cache is passed over silently, so callers need not check. The call
    // through the member pointer is virtual and reaches the screen's override.
    if (UIBaseScreen* screen = GetScreenFromCache(name).get()) screen->Guarded([&] { (screen->*operation)(); });
}

void UIScreenController::HideMessageLine() {
    if (messageHelper) messageHelper->DisableShowLabel();
}

void UIScreenController::PushScreen(std::string screenName) {
    // Must run while the game over screen is still on top, as that is how this way out is
    // recognised. The push then goes on as usual.
    if (screenName == kFront && GetTopScreenName() == kGameOver) GoToMainMenuFromGame();
    if (!IsPushRefused(screenName)) ActivateScreen(std::move(screenName));
}

void UIScreenController::PushScreen(Ref<Node> sender) {
    // When a node carries both, the back key's name wins over that of a `UIButtonChangeScreen`.
    // With neither, the name is empty and the push ends in `CanLoad`.
    const Ref<BackBtn> backKey = sender ? sender->Get<BackBtn>() : nullptr;
    PushScreen(backKey ? backKey->ScreenNameToOpen : UIButtonChangeScreen::NameCarriedBy(sender));
}

void UIScreenController::SwitchScreen(Ref<Node> sender) {
    const std::string name = UIButtonChangeScreen::NameCarriedBy(sender);
    // Tested before the pop. A failure found only in `ActivateScreen` would already have cost the
    // stack its top screen.
    if (!CanLoad(name, kScreenFolder)) return;
    // With `FrontUI` and `HelmScreen` stacked, switching to `CharacterScreen` leaves `FrontUI` and
    // `CharacterScreen`, where a push would leave three. Switching to `FrontUI` leaves that one
    // alone.
    if (!stack.empty()) HideAndPopTop();
    ActivateScreen(name);
}

void UIScreenController::BackToPrevious() {
    // One screen has to remain beneath the one that is popped.
    if (stack.size() < 2) return Log::Error("Tried to remove the only screen in the stack. You dun goofed.");
    HideAndPopTop();
    const std::string name = GetTopScreenName();
    SetBackgroundFor(name);  // Before `Show`, which may move on to another screen.
    Tell(name, &UIBaseScreen::Show);
    if (name != kIngame) HideMessageLine();
}

void UIScreenController::AddBackButtonBehavior(std::string_view screenName) {
    const Ref<UIBaseScreen> screen = GetScreenFromCache(screenName);
    // A key that the screen already has is kept with its own settings, so calling this again
    // changes nothing.
    if (screen && !screen->node().Get<BackBtn>()) screen->node().Add<BackBtn>()->SetUpFor(screenName);
}

void UIScreenController::EnableBackButton(std::string_view screenName, bool enable) {
    const Ref<UIBaseScreen> screen = GetScreenFromCache(screenName);
    if (const Ref<BackBtn> backKey = screen ? screen->node().Get<BackBtn>() : nullptr) backKey->SetEnabled(enable);
}

bool UIScreenController::IsPushRefused(std::string_view screenName) const {
    // Pausing needs a run in progress: it is refused without a `Game` and after death.
    if (screenName == kPause) return !Game::Instance() || Game::Instance()->isDead;
    // Beyond pausing, only the step from the pause screen back into the run can be refused, and
    // only while that screen is waiting.
    if (screenName != kIngame || GetTopScreenName() != kPause) return false;
    const Ref<PauseScreen> pause = GetScreenFromCache(kPause).As<PauseScreen>();
    return pause && pause->IsWaiting();
}

void UIScreenController::ActivateScreen(std::string name) {
    if (!CanLoad(name, kScreenFolder)) return;
    // A push does not put a name in the stack twice. With `FrontUI`, `CharacterScreen` and
    // `HelmScreen` stacked, pushing `FrontUI` hides the other two and leaves it alone. Pushing
    // `PauseUI` hides `HelmScreen` and adds a fourth entry.
    if (std::ranges::count(stack, name) > 0) {
        CutStackBackTo(name);
    } else {
        // The new screen is loaded while the old one is still shown and on top, so its `Init` runs
        // before it is in the stack itself.
        Load(name, kScreenFolder, *screenAnchor);
        // The top is read before the new name is added, so this hides the old screen.
        Tell(GetTopScreenName(), &UIBaseScreen::Hide);
        stack.push_back(name);
    }

    // If `Show` opens yet another screen, the nested call sets the background for that one. Doing
    // this afterwards would overwrite it with the setting for the screen already left.
    SetBackgroundFor(name);
    Tell(name, &UIBaseScreen::Show);
    if (name == kGameOver) SetUpGameOver();
    // Listeners are told after the screen has been shown and the stack updated. `BackToPrevious`
    // raises neither event.
    OnChangedScreen.Raise(name);
    OnNavigateToScreen->Raise(name);
    if (name != kIngame) HideMessageLine();
}

void UIScreenController::CutStackBackTo(const std::string& name) {
    // `name` must be in the stack, or the range would start past its end. A copy is taken because
    // the calls below can run code that changes the stack.
    const std::vector<std::string> above(std::ranges::find(stack, name) + 1, stack.end());
    // The shops can be opened over a run, and lead from there to the screens beneath it.
    if (std::ranges::count(above, kIngame) > 0) LeaveRun();
    // The screens are hidden while still in the stack, and removed afterwards. Erasing by name,
    // not by position, stays correct if hiding one has already altered the stack.
    for (const std::string& screen : above) Tell(screen, &UIBaseScreen::Hide);
    for (const std::string& screen : above) std::erase(stack, screen);
}

void UIScreenController::HideAndPopTop() {
    // A copy, since a reference to the last entry would dangle after the pop. The entry goes
    // before `Hide` runs, so an override of `Hide` sees the stack without it.
    const std::string name = stack.back();
    stack.pop_back();
    Tell(name, &UIBaseScreen::Hide);
}

void UIScreenController::SetUpGameOver() {
    const Ref<GameOverScreen> screen = GetScreenFromCache(kGameOver).As<GameOverScreen>();
    if (screen) screen->SetupBeforeChest();
    // That may have completed a task set, and so begun a celebration. Its end sets up the rest, which banks the run's
    // coins and must happen once.
    if (IsPopupAlreadyQueued(kCelebration)) return;
    // Rewards can be waiting without a celebration in the queue yet. In that case it is queued
    // here, and the second half of the setup is left to its end.
    if (RewardManager::rewardsToUnlockCount() > 0) return QueuePopup(kCelebration);
    if (screen) screen->SetupAfterChest();
}

/// The menus have a background, and the world is not drawn behind it.
void UIScreenController::SetBackgroundFor(std::string_view screenName) {
    // `PauseUI` is not one of these, so pausing covers the run with the background and turns the
    // world's camera off.
    const bool showsWorld = screenName == kFront || screenName == kIngame;
    // Loaded when the first menu needs it, and taken from the cache later.
    if (!showsWorld && CanLoad(kBackground, kBackgroundFolder)) Load(kBackground, kBackgroundFolder, *backgroundAnchor);
    // Before any menu has been opened the background is not cached, and hiding it does nothing.
    Tell(kBackground, showsWorld ? &UIBaseScreen::Hide : &UIBaseScreen::Show);
    // The camera found is kept, because the same one has to be enabled again after a menu has
    // turned it off.
    if (!mainCamera) mainCamera = Camera::Main();
    if (mainCamera) mainCamera->SetEnabled(showsWorld);
}
