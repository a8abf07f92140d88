// Where the navigator meets the app's life, the run and its rewards.
#include "engine/platform/SystemInfo.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Root.h"
#include "engine/widgets/TouchRouter.h"
#include "foundation/motion/myTween.h"
#include "foundation/profile/PlayerInfo.h"
#include "foundation/profile/RewardManager.h"
#include "foundation/startup/LoadScene.h"
#include "progression/characters/CharacterScreenManager.h"
#include "progression/tasks/TasksManager.h"
#include "run/game/Game.h"
#include "screens/pause/PauseScreen.h"
#include "ui/navigator/ScreenNames.h"
#include "ui/navigator/UIScreenController.h"

using namespace engine;
using namespace screen_names;

namespace {

constexpr double kTouchSlopInches = 0.1;
constexpr double kTouchSlopPixelsWithoutDpi = 30;

constexpr int kCollectTextSize = 20;
constexpr int kCollectTextDepth = 11;
// Starts with an alpha of 0, so the text can't be seen until `FloatAway` fades it in.
constexpr Color kCollectTextColor = Color::FromBytes(250, 198, 60, 0);

void SetTouchThresholds() {
    const double dpi = SystemInfo::current().dpi;
    TouchRouter& touches = TouchRouter::Instance();
    // The distance is physical, so that a finger's tremble counts the same on dense and coarse
    // displays: at 320 dpi it is 32 pixels. A dpi of zero or less would make the slightest
    // movement a drag, so 30 pixels are used then.
    touches.dragThreshold = touches.clickThreshold = dpi > 0 ? dpi * kTouchSlopInches : kTouchSlopPixelsWithoutDpi;
}

/// The game may have been stopped between a set's last task and the move to the next set.
void LeaveCompletedTaskSet() {
    TasksManager& tasks = TasksManager::Instance();
    if (std::ranges::all_of(tasks.GetTaskInfo(), &TaskInfo::complete))
        tasks.setCurrentTaskSet(tasks.currentTaskSet() + 1);
}

Routine FadeTo(Ref<Label> label, double alpha, double duration) {
    return myTween::To(duration, label->alpha(), alpha, [label](double value) { label->setAlpha(value); });
}

Routine Rise(Ref<Node> node, double height, double duration) {
    // `start` is read once, when the tween is made. Each value is an offset from it, so the steps
    // don't add up and the rise ends at exactly `height`.
    return myTween::To(duration, 0, height, [node, start = node->localPosition()](double risen) {
        node->setLocalPosition(start + kUp * risen);
    });
}

// The rise and the last fade run beside this routine, which waits by the clock. In seconds: opaque
// at 0.1, fading from 0.9, both done at 1.1, destroyed at 1.15. If a duration changes, the last
// wait must still outlast the fade, or the text is cut off while visible.
Routine FloatAway(Ref<Label> label) {
    co_await FadeTo(label, 1, /*duration=*/0.1);
    label->StartRoutine(Rise(label->node(), /*height=*/50, /*duration=*/1));
    co_await Seconds{0.8};
    label->StartRoutine(FadeTo(label, 0, /*duration=*/0.2));
    co_await Seconds{0.25};
    label->node().Destroy();
}

/// Behind the loading screen, so that the shops' first opening costs only their copy: reading one's template also
/// reads the models and pictures it names, which is most of the work.
void ReadHeavyScreens() {
    for (const std::string& name : {kCharacters, kHelmets, kGameOver}) Scene::Template(kScreenFolder + name);
}

}  // namespace

void UIScreenController::Created() {
    for (const std::shared_ptr<Font>& font : {lilitaRegularFont, titanRegularFont}) {
        if (font && root) root->PrepareGlyphs(*font, text, size);
    }
}

void UIScreenController::Started() {
    ReadHeavyScreens();
    if (LoadMenuOnStart) ShowMainMenu();
    SetTouchThresholds();
    PlayerInfo::Instance().BragCompleted();
    LeaveCompletedTaskSet();
}

void UIScreenController::AppFocused(bool hasFocus) {
    // Recorded before the early return, so `GameIsFocused` is right even while an absence is being
    // ignored.
    focused = hasFocus;
    if (*isGetBtnPressed) return;
    // Freezes the run at once, as the pause screen comes up only after the return. The scale isn't
    // set back here.
    if (!hasFocus && IsLiveRunOnScreen()) Time::setScale(0);
    NoteAbsence(!hasFocus);
}

void UIScreenController::AppPaused(bool paused) {
    if (!*isGetBtnPressed) NoteAbsence(paused);
}

void UIScreenController::NoteAbsence(bool away) {
    if (away) {
        PlayerInfo::Instance().SaveIfDirty();
    } else {
        // Focus and pause both report here, and one return may bring both. The flag merges those
        // of a frame, so `LateStep` handles them once.
        isApplicationResuming = true;
    }
}

void UIScreenController::LateStep() {
    if (!std::exchange(isApplicationResuming, false)) return;
    if (IsLiveRunOnScreen()) PauseLiveRun();
    OnApplicationResumed->Raise();
}

bool UIScreenController::IsLiveRunOnScreen() const {
    // A paused run has another screen on top, so it isn't paused twice. Popups aren't in the
    // stack, so a run beneath one still counts as live.
    return GetTopScreenName() == kIngame && Game::Instance() && !Game::Instance()->isDead;
}

void UIScreenController::PauseLiveRun() {
    PushScreen(kPause);
    // The cache has no pause screen if it couldn't be loaded, hence the check.
    if (const Ref<PauseScreen> pause = GetScreenFromCache(kPause).As<PauseScreen>()) pause->WaitBeforeResume();
}

void UIScreenController::ShowMainMenu() { StartRoutine(ShowMainMenuWhenLoaded()); }

Routine UIScreenController::ShowMainMenuWhenLoaded() {
    while (!*LoadScene::finished) co_await NextFrame{};
    ActivateScreen(kFront);
}

void UIScreenController::GameOverTriggered() {
    // Game over may be triggered again while its screen is up. Without this the same run would be
    // counted as completed twice.
    if (GetTopScreenName() == kGameOver) return;
    PlayerInfo::Instance().RunCompleted();
    TasksManager::Instance().setInRun(false);
    ActivateScreen(kGameOver);
}

// With a stack of front and game over there is no run left to cut away, so `LeaveRun` is called
// here. With front, in-game and pause it is left to the cut, so the run isn't left twice.
void UIScreenController::GoToMainMenuFromGame(Ref<Node> /*sender*/) {
    // Otherwise cutting the stack back does it.
    if (std::ranges::count(stack, kIngame) == 0) LeaveRun();
    ActivateScreen(kFront);
}

void UIScreenController::LeaveRun() {
    const Ref<Game> game = Game::Instance();
    if (!game) return;
    // Must come before `StartTopMenu`, so that the player's own character is selected again by the
    // time the menu's world starts.
    EndCharacterTrial();
    TasksManager::Instance().setInRun(false);
    game->StartTopMenu();
    game->TriggerPause(false);
}

void UIScreenController::EndCharacterTrial() {
    // Taking the flag down while reading it makes a second call do nothing. Otherwise a later call
    // would put the character from before the trial over one chosen since.
    if (!std::exchange(*Game::IsTestChar, false)) return;
    const auto own = static_cast<Characters::CharacterType>(*Game::preCharacter);
    PlayerInfo::Instance().EndCharacterTrial();
    PlayerInfo::Instance().setCurrentCharacter(own);
    CharacterScreenManager::Instance().SelectCharacter(own, *Game::preCharacterSkin);
}

void UIScreenController::PayoutCelebrationReward(const CelebrationReward& reward) {
    PlayerInfo& player = PlayerInfo::Instance();
    // Amounts are added to what the player has: 100 coins and a reward of 50 make 150. Other
    // kinds, such as characters and helmets, change no balance here.
    switch (reward.rewardType) {
        case CelebrationRewardType::coins: player.setAmountOfCoins(player.amountOfCoins() + reward.amount); break;
        case CelebrationRewardType::keys: player.setAmountOfKeys(player.amountOfKeys() + reward.amount); break;
        case CelebrationRewardType::powerup: player.IncreaseUpgradeAmount(reward.powerupType, reward.amount); break;
        default: break;
    }
    // Comes after the payment and before the save, so that one save follows both the new balance
    // and the reward's removal.
    RewardManager::RewardPayedOut(reward);
    player.SaveIfDirty();
}

void UIScreenController::ShowUnlockAnimationForCharacter(Characters::CharacterType ctype, int themeIndex) {
    Celebrate({.origin = CelebrationRewardOrigin::CharacterUnlock,
               .rewardType = CelebrationRewardType::character,
               .characterType = ctype,
               .characterThemeIndex = themeIndex});
}

void UIScreenController::ShowUnlockAnimationForHelmet(Helmets::HelmType helmType, HelmAbility helmPower) {
    Celebrate({.origin = CelebrationRewardOrigin::HelmetUnlock,
               .rewardType = CelebrationRewardType::specialHelm,
               .helmType = helmType,
               .helmPower = helmPower});
}

void UIScreenController::Celebrate(const CelebrationReward& reward) {
    // The reward has to be waiting before `QueueChest`, which may show the popup at once; with
    // nothing to show it would close itself. If a celebration is up already, no second popup is
    // queued and the reward simply joins those waiting.
    RewardManager::AddRewardToUnlock(std::make_shared<CelebrationReward>(reward));
    QueueChest();
}

void UIScreenController::SpawnCollectText(Vec3 position, std::string collectText) {
    Node& holder = Scene::Create("CollectText", *superPopupAnchor);
    // Takes x and y from the world but keeps the z given by the anchor, so the text stays in the
    // plane of the interface.
    holder.setPosition({position.x, position.y, holder.position().z});
    holder.Add<Panel>()->depth = kCollectTextDepth;

    const Ref<Label> label = holder.Add<Label>();
    label->font = FloatingTextFont;
    label->fontSize = kCollectTextSize;
    label->markup = false;
    label->maxLines = 1;
    label->color = kCollectTextColor;
    label->setText(std::move(collectText));
    label->StartRoutine(FloatAway(label));
}
