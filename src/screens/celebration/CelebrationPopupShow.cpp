// The celebration of one reward: its reveal, its payment and the wait for the tap that dismisses it.
#include "engine/animation/ClipPlayer.h"
#include "engine/platform/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "foundation/profile/PlayerInfo.h"
#include "foundation/profile/RewardManager.h"
#include "foundation/text/LanguageKey.h"
#include "foundation/text/Strings.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/stage/UIModelController.h"
#include "progression/rewards/Chest.h"
#include "progression/tasks/TasksManager.h"
#include "screens/celebration/CelebrationMotions.h"
#include "screens/celebration/CelebrationPopup.h"
#include "screens/celebration/CelebrationPopupLabelTemplate.h"
#include "ui/navigator/ScreenNames.h"
#include "ui/navigator/UIScreenController.h"

using namespace engine;
using namespace celebration;

namespace {

using Origin = CelebrationRewardOrigin;
using Kind = CelebrationRewardType;
using Character = Characters::CharacterType;
using ModelScreen = UIModelController::ModelScreen;

// How a reward model is brought in: CreateRewardObject adds it at startScale and startRotation,
// and GrowRewardObject then scales it up to endScale.
struct Growth {
    double startScale;
    double endScale;
    Vec3 startRotation;
};

constexpr Growth kRewardGrowth{4, 10, {0, -10.5, 0}};
// The jackpot model uses scales in the hundreds where the others use 4 to 10. TemplateFor and
// GrowthOf therefore both have to ask isJackpot, or a model would get the other kind's size.
constexpr Growth kJackpotGrowth{900, 1300, {0, 180, 0}};
// In degrees, spread over four seconds by GrowRewardObject: 1500 is a little over four full turns.
constexpr Vec3 kRewardTurn{0, 1500, 0};
constexpr Vec3 kGlowTurn{0, 0, -270};
constexpr Vec3 kJackpotPosition{0, -100, 0};
constexpr Vec3 kOutOfScreenPosition{0, -500, 0};
constexpr Vec3 kLabelPosition{0, -110, -5};
constexpr Vec3 kUnlockLabelPosition{0, -160, -5};

/// The share of its clip "up" at which a box is open.
constexpr double kOpenAt = 0.5;

constexpr std::string_view kCountUp = "CountUpCoins";
constexpr double kShortestCountSeconds = 1.5;
constexpr double kLongestCountSeconds = 4;
constexpr double kCoinsOfLongestCount = 100'000;

bool IsUnlock(Origin origin) { return origin == Origin::CharacterUnlock || origin == Origin::HelmetUnlock; }

/// A touch then belongs to the popup in front, which is also the one that closing would remove.
bool IsCovered() { return UIScreenController::Instance()->GetCurrentPopupName() != screen_names::kCelebration; }

const Growth& GrowthOf(const CelebrationReward& reward) {
    return CelebrationPopup::isJackpot(reward) ? kJackpotGrowth : kRewardGrowth;
}

}  // namespace

// The threshold depends on the kind of chest, and coins of any other origin are not a jackpot,
// however many. The answer picks the model, its growth and its motion, so these change together.
bool CelebrationPopup::isJackpot(const CelebrationReward& reward) {
    if (reward.rewardType != Kind::coins) return false;
    return (reward.origin == Origin::Chest && reward.amount >= Chest::chestGreatAmount) ||
           (reward.origin == Origin::SuperChest && reward.amount >= Chest::superchestGreatAmount);
}

Routine CelebrationPopup::ShowReward(std::size_t currentRewardIndex) {
    // The slot is copied because this routine waits many times and still needs the box at its very
    // end.
    const Slot slot = slots.at(currentRewardIndex);
    const CelebrationReward& reward = *slot.reward;
    const bool isUnlock = IsUnlock(reward.origin);
    if (reward.origin == Origin::Chest) PlayerInfo::Instance().stats().Increment(Stat::ChestesOpened);
    GlowEffect->SetEnabled(true);

    // Unlocks and best scores come without a box: Pose puts a figure on the stage and returns at
    // once, while Unbox takes its time and leaves a rewardObject behind.
    if (isUnlock || reward.origin == Origin::NewHighScore) {
        Pose(reward);
    } else {
        co_await Unbox(slot);
    }
    ShowRewardLabel(reward);
    co_await Seconds{0.5};

    const bool isCoins = reward.rewardType == Kind::coins;
    if (isCoins) {
        // The coins are paid in full before the count begins. What runs on the label is display,
        // so leaving early costs the player nothing.
        PayoutReward(reward);
        StartRoutine(kCountUp, CountUpCoins(reward.amount));
        // The count runs alongside this wait and spends its first half second idle, so about two
        // seconds of counting are seen before the glow fades. A longer count goes on into the wait
        // for the tap.
        co_await Seconds{2.5};
    } else {
        if (!isUnlock) co_await Seconds{1};
        PayoutReward(reward);
    }
    StartRoutine(AnimateColor(GlowEffect, kBlack, /*seconds=*/0.5));
    if (!isUnlock) co_await Seconds{1};

    co_await WaitForDismissal();
    // Posed rewards may have no box, hence the test. ClearReward does not touch the box, so it has
    // to go here.
    if (slot.box) slot.box->Destroy();
    ClearReward();
    FinishOpening();
}

void CelebrationPopup::Pose(const CelebrationReward& reward) {
    const bool isCharacter = reward.origin == Origin::CharacterUnlock;
    isCharacter ? ShowModel(reward) : ShowBackgroundWithStripes(reward);
    // The matching way to take the figure down is kept in endPose, so that ClearReward can end the
    // pose without knowing which one it was.
    endPose = isCharacter ? HideModel : HideSpecialHelm;
    SoundManager::Instance()->PlayLoop(LoopType::unlock);
}

void CelebrationPopup::ShowModel(const CelebrationReward& reward) {
    UIModelController::Instance()->ShowCharacterInCelebration(reward.characterType, reward.characterThemeIndex,
                                                              ModelScreen::CelebrationCharacterUnlock);
}

/// The runner rides the new helmet, or, for a best score, the one in use.
void CelebrationPopup::ShowBackgroundWithStripes(const CelebrationReward& reward) {
    const bool isUnlock = reward.origin == Origin::HelmetUnlock;
    UIModelController::Instance()->ActivateCelebrationHelmWithStripes(
        isUnlock ? reward.helmType : PlayerInfo::Instance().currentHelmet(),
        isUnlock ? ModelScreen::CelebrationHelmUnlock : ModelScreen::CelebrationHighScore);
}

void CelebrationPopup::HideModel() { UIModelController::Instance()->DeactivateCelebrationPopupModels(); }

Routine CelebrationPopup::Unbox(Slot slot) {
    CreateRewardObject(*slot.reward);
    SoundManager::Instance()->PlayLoop(LoopType::chestopen);
    // Without a clip the wait below is skipped and the reward comes out immediately. Otherwise it
    // starts to grow when the clip is half played, not when it ends.
    const Ref<ClipState> opening = PlayClip(slot.box, "up");
    while (opening && opening->enabled && opening->normalizedTime() < kOpenAt) co_await NextFrame{};

    // Stays on until WaitForDismissal turns it off and puts the time scale back to 1.
    _maySetTimeScale = true;
    GrowRewardObject(slot);
    co_await Seconds{0.5};

    StartRoutine(AnimateColor(GlowEffect, kWhite, /*seconds=*/1.5));
    StartRoutine(TurnBy(GlowEffect->node(), kGlowTurn, /*seconds=*/3));
    co_await Seconds{1.3};
}

Ref<Node> CelebrationPopup::TemplateFor(const CelebrationReward& reward) const {
    // Asked first, because a jackpot is coins too and would otherwise end at the ordinary coins
    // below.
    if (isJackpot(reward)) return rewardCoinsJackpot;
    if (reward.rewardType == Kind::keys) return rewardKey;
    if (reward.rewardType == Kind::powerup) {
        if (reward.powerupType == PropType::helmet) return rewardPowerupHelmet;
        if (reward.powerupType == PropType::headstart2000) return rewardPowerupHeadstart2000;
        if (reward.powerupType == PropType::scorebooster) return rewardPowerupScoreBooster;
    }
    if (reward.rewardType == Kind::symbol) {
        if (reward.characterType == Character::lee) return rewardSymbolLee;
        if (reward.characterType == Character::turtlefok) return rewardSymbolTurtlefok;
        if (reward.characterType == Character::catalina) return rewardSymbolCatalina;
    }
    // Also the fallback for a powerup or symbol with no model of its own above.
    return rewardCoins;
}

void CelebrationPopup::CreateRewardObject(const CelebrationReward& reward) {
    const Growth& growth = GrowthOf(reward);
    rewardObject = AddModel(*slots.front().place, *TemplateFor(reward), growth.startScale, growth.startRotation);
    // As a child of the reward the glow grows, turns and is destroyed along with it.
    if (reward.origin == Origin::TopRun && circularGlowTemplate) Scene::AddChild(*rewardObject, *circularGlowTemplate);
}

void CelebrationPopup::GrowRewardObject(const Slot& slot) {
    // These motions run side by side and none is awaited: the box is gone after 0.7 seconds, the
    // growth takes 2 and the turn 4. Unbox times its own waits.
    StartRoutine(ScaleTo(rewardObject, Vec3{GrowthOf(*slot.reward).endScale}, /*seconds=*/2));
    if (slot.box) StartRoutine(MoveTo(slot.box, kOutOfScreenPosition, /*seconds=*/0.7));
    if (!isJackpot(*slot.reward)) {
        StartRoutine(TurnBy(rewardObject, kRewardTurn, /*seconds=*/4));
    } else if (PlayClip(rewardObject, "open_superJackpot")) {
        StartRoutine(MoveTo(rewardObject, kJackpotPosition, /*seconds=*/1));
    }
}

void CelebrationPopup::ShowRewardLabel(const CelebrationReward& reward) {
    rewardLabel = InitRewardLabelTemplate(reward);
    newTrophyLabel->node().SetActive(false);
    // Fades in the big line, which the set-ups leave to be faded. A high score gets no fade.
    if (reward.rewardType != Kind::highscore) StartRoutine(AnimateAlpha(rewardLabel, 1, /*seconds=*/0.2));
}

Ref<CelebrationPopupLabelTemplate> CelebrationPopup::InitRewardLabelTemplate(const CelebrationReward& reward) {
    const Vec3 position = IsUnlock(reward.origin) ? kUnlockLabelPosition : kLabelPosition;
    const auto label = AddToOverlay(*rewardLabelTemplate, position).Get<CelebrationPopupLabelTemplate>();
    label->Init(_backgroundPanel->depth);
    for (const Ref<Label>& line : {label->bigLabel, label->subLabel}) {
        line->color = kBlack;
        line->effectColor = kWhite;
    }
    // Has to come before PayoutReward, since the words for symbols are made for symbols not yet
    // collected.
    label->SetupReward(reward);
    // Symbols are reported to the tasks here and not in PayoutReward, so building the label twice
    // for one reward would count them twice.
    if (reward.rewardType == Kind::symbol) TasksManager::Instance().PlayerDidThis(TaskTarget::Symbols, reward.amount);
    return label;
}

Routine CelebrationPopup::CountUpCoins(int amount) {
    // Holds the amount for as long as it is owed to the tasks. FinishCountUp takes it out, whether
    // the count ran to its end or was cut short.
    coinsInCount = amount;
    // Judged by the amount alone, whatever the origin. Such a sum is not counted up but shown
    // whole in a single step.
    const bool isMegaJackpot = amount > Chest::superchestGreatAmount;
    // Bigger sums take longer: 20,000 coins are a fifth of the way from 1.5 to 4 seconds, so they
    // count for 2. The divisor is a double, which keeps the fraction.
    const double seconds = Lerp(kShortestCountSeconds, kLongestCountSeconds, amount / kCoinsOfLongestCount);
    co_await Seconds{0.5};
    for (double share = 0; share < 1;) {
        share = isMegaJackpot ? 1 : share + Time::delta() / seconds;
        rewardLabel->UpdateCoins(RoundToInt(SmoothStep(0, amount, share)), isMegaJackpot);
        co_await NextFrame{};
    }
    // Must stay the last statement, as it stops the very routine it is called from.
    FinishCountUp();
}

/// A long count can outlast its reward, which must not cost the tasks their coins.
void CelebrationPopup::FinishCountUp() {
    StopRoutine(kCountUp);
    // Emptying the value as it is read lets both callers, the end of the count and ClearReward,
    // come here while the tasks hear of the coins once. For other rewards it is empty and nothing
    // is reported.
    if (const std::optional<int> coins = std::exchange(coinsInCount, std::nullopt)) {
        TasksManager::Instance().PlayerDidThis(TaskTarget::EarnCoin, *coins);
    }
}

/// The record goes before the prize comes: whatever hears of the prize may save, and no save may hold both.
void CelebrationPopup::PayoutReward(const CelebrationReward& reward) {
    // Handed over whole: neither the record nor the save below is touched for this kind.
    if (reward.rewardType == Kind::topRun) return UIScreenController::PayoutCelebrationReward(reward);
    PlayerInfo& player = PlayerInfo::Instance();
    RewardManager::RewardPayedOut(reward);
    switch (reward.rewardType) {
        case Kind::coins: player.setAmountOfCoins(player.amountOfCoins() + reward.amount); break;
        case Kind::keys: player.setAmountOfKeys(player.amountOfKeys() + reward.amount); break;
        case Kind::powerup: player.IncreaseUpgradeAmount(reward.powerupType, reward.amount); break;
        case Kind::symbol: player.CollectSymbol(reward.characterType, reward.amount); break;
        default: break;  // An unlock was granted when it was bought.
    }
    player.SaveIfDirty();
}

Routine CelebrationPopup::WaitForDismissal() {
    tapToStartLabel->setText(Strings::Get(LanguageKey::CELEBRATION_POPUP_CONTINUE));
    StartRoutine(AnimateAlpha(tapToStartLabel, 1, kPromptFadeSeconds));
    // The permission goes before the scale is reset, so that a changed speed does not last into
    // the wait.
    _maySetTimeScale = false;
    Time::setScale(1);
    // The loop below ends on a back press, remembered in its flag until ClearReward, or on a
    // pointer released in that frame. While another popup is in front neither ends it, and a
    // release made then is not remembered.
    isWaitingForInput = true;
    while (IsCovered() || !(skipWaitBackButtonPressed || Input::PointerReleased())) co_await NextFrame{};
}

void CelebrationPopup::ClearReward() {
    celebrationHasStarted = _isFingerPressed = _maySetTimeScale = false;
    isWaitingForInput = skipWaitBackButtonPressed = false;
    // Emptied as it is called, so a pose is ended once and the next reward starts without one.
    if (endPose) std::exchange(endPose, nullptr)();
    if (rewardObject) rewardObject->Destroy();
    if (rewardLabel) rewardLabel->node().Destroy();
    if (newHighScoreBanner) newHighScoreBanner->Destroy();
    // Belongs in the same call as the label's destruction: a count still running would write to
    // that label on its next frame.
    FinishCountUp();
}
