// The celebration's frame: its batch of boxes and the player's input.
#include "screens/celebration/CelebrationPopup.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/TouchArea.h"
#include "foundation/profile/PlayerInfo.h"
#include "foundation/profile/RewardManager.h"
#include "foundation/text/LanguageKey.h"
#include "foundation/text/Strings.h"
#include "presentation/stage/UIModelController.h"
#include "screens/celebration/CelebrationMotions.h"
#include "ui/navigator/UIScreenController.h"
#include "world/pickups/SuperChestEffect.h"

using namespace engine;
using namespace celebration;

namespace {

using Origin = CelebrationRewardOrigin;

constexpr Vec3 FIRST_SLOT_POSITION{0, 15, -50};
constexpr Vec3 OTHER_SLOT_OFFSET{0, 0, 9370};
constexpr Vec3 SUPERBOX_EFFECT_POSITION{0, 0, 180};
constexpr Vec3 kPromptPosition{0, -210, -5};
constexpr Vec3 kBoxRotation{0, 250, 20};
constexpr double kBoxScale = 6;
constexpr double kMiniBoxScale = 900;

constexpr int kEffectHeadStartSeconds = 3;
constexpr double kMoveToFrontSeconds = 0.35;
constexpr double kFastForwardScale = 4;

constexpr double kBobHeight = 10;
constexpr double kBobRate = 2;  // Radians a second.
// Bob starts its clock at a random point up to here. At 2 radians a second a full swing takes
// about 3.14 seconds, so 6 seconds cover nearly two swings and the box can start at any height.
constexpr double kBobLatestStart = 6;
constexpr double kBobSettleSpeed = 20;

}  // namespace

ENGINE_COMPONENT(CelebrationPopup);

void CelebrationPopup::Describe(Type<CelebrationPopup>& type) {
    using Self = CelebrationPopup;
    type.Base<UIBaseScreen>()
        .Field("boxParent", &Self::boxParent)
        .Field("openButton", &Self::openButton)
        .Field("continueButton", &Self::continueButton)
        .Field("newTrophyLabel", &Self::newTrophyLabel)
        .Field("preOpenLabel", &Self::preOpenLabel)
        .Field("GlowEffect", &Self::GlowEffect)
        .Field("_backgroundPanel", &Self::_backgroundPanel)
        .Field("promptTemplate", &Self::promptTemplate)
        .Field("rewardLabelTemplate", &Self::rewardLabelTemplate)
        .Field("newHighScoreTemplate", &Self::newHighScoreTemplate)
        .Field("boxTemplate", &Self::boxTemplate)
        .Field("superBoxTemplate", &Self::superBoxTemplate)
        .Field("miniBoxTemplate", &Self::miniBoxTemplate)
        .Field("superBoxEffectTemplate", &Self::superBoxEffectTemplate)
        .Field("circularGlowTemplate", &Self::circularGlowTemplate)
        .Field("rewardCoins", &Self::rewardCoins)
        .Field("rewardCoinsJackpot", &Self::rewardCoinsJackpot)
        .Field("rewardPowerupHelmet", &Self::rewardPowerupHelmet)
        .Field("rewardPowerupHeadstart2000", &Self::rewardPowerupHeadstart2000)
        .Field("rewardPowerupScoreBooster", &Self::rewardPowerupScoreBooster)
        .Field("rewardSymbolLee", &Self::rewardSymbolLee)
        .Field("rewardSymbolTurtlefok", &Self::rewardSymbolTurtlefok)
        .Field("rewardSymbolCatalina", &Self::rewardSymbolCatalina)
        .Field("rewardKey", &Self::rewardKey)
        .Message("OnPressed", &Self::OnPressed)
        .Message("OnReleased", &Self::OnReleased)
        .Message("SkipNow", &Self::SkipNow);
}

void CelebrationPopup::Show() {
    UIBaseScreen::Show();
    // Read before it is overwritten, because Hide puts this value back.
    _timeScaleBeforeCelebrationPopup = Time::scale();
    Time::setScale(1);
    GlowEffect->SetEnabled(false);
    SetupCelebrationScreen();
}

void CelebrationPopup::Hide() {
    UIBaseScreen::Hide();
    Time::setScale(_timeScaleBeforeCelebrationPopup);
    // When it is closed from outside, its labels must not stay on the overlay.
    ClearBatch();
    ClearReward();
}

void CelebrationPopup::OnPressed() {
    // Without a batch current() would throw, as it uses at(). The flag keeps a repeated press from
    // restarting the clip.
    if (_isFingerPressed || slots.empty()) return;
    stopIdleAnim = _isFingerPressed = true;
    PlayClip(current().box, "down");
}

void CelebrationPopup::OnReleased() {
    if (preOpenLabel) preOpenLabel->Destroy();
    // Taps, the back key, a resumed app and rewards without a box all come through here; the flag
    // lets only the first of them start the reveal.
    if (celebrationHasStarted || slots.empty()) return;
    celebrationHasStarted = true;
    openButton->SetEnabled(false);
    if (_containerEffect) _containerEffect->StopEffect();
    StartRoutine(AnimateAlpha(tapToStartLabel, 0, kPromptFadeSeconds));
    StartRoutine(ShowReward(_currentReward));
}

void CelebrationPopup::SkipNow() {
    // The faster scale stays until MoveNextBoxToFront sets it to 1 or Hide restores the earlier
    // one.
    if (_maySetTimeScale) Time::setScale(kFastForwardScale);
}

void CelebrationPopup::Step() {
    if (!Input::KeyPressed(Key::Escape)) return;
    // The key stands for a whole tap, so both halves run in order: the press stops the bobbing and
    // plays the clip, the release starts the reveal.
    if (openButton->enabled()) {
        OnPressed();
        OnReleased();
    }
    if (continueButton->enabled()) SkipNow();
    // Noted only during a wait, so that a key pressed earlier does not end a later one.
    if (isWaitingForInput) skipWaitBackButtonPressed = true;
}

void CelebrationPopup::AppPaused(bool paused) {
    // The release may never arrive if the app was left with a finger down, so the press is
    // completed on return.
    if (!paused && _isFingerPressed) OnReleased();
}

void CelebrationPopup::SetupCelebrationScreen() {
    boxParent->setPosition(UIModelController::Instance()->CelebrationPopupAnchor->position());
    const std::vector<CelebrationRewardPtr> rewards = RewardManager::GetRewardsToUnlockForCelebration();
    if (rewards.empty()) {
        openButton->SetEnabled(false);
        return UIScreenController::Instance()->ClosePopup();
    }
    if (std::ranges::count(rewards, Origin::SuperChest, &CelebrationReward::origin) > 0) {
        PlayerInfo::Instance().setWillShowSMBAfterDailyChallenge(false);
    }

    // The order matters: StartIdle and OnReleased use the prompt's label, and InitEffect,
    // UpdateGui and IsTwoStepsCelebration read current(), which needs filled slots and an index of
    // 0.
    CreatePrompt();
    FillOutAllTheSlotsWithRewardContainers(rewards);
    _currentReward = 0;
    InitEffect();
    UpdateGui(current().reward->origin);
    IsTwoStepsCelebration() ? StartIdle() : OnReleased();
}

void CelebrationPopup::CreatePrompt() {
    tapToStartGo = AddToOverlay(*promptTemplate, kPromptPosition);
    // One above the background, so that the panel does not cover the prompt.
    tapToStartGo->Get<Panel>()->depth = _backgroundPanel->depth + 1;
    tapToStartLabel = tapToStartGo->GetInChildren<Label>();
    tapToStartLabel->setAlpha(0);
}

void CelebrationPopup::FillOutAllTheSlotsWithRewardContainers(const std::vector<CelebrationRewardPtr>& rewards) {
    for (const CelebrationRewardPtr& reward : rewards) {
        Node& place = Scene::Create("Slot", boxParent);
        // `slots` is empty only for the first reward. Three rewards get the depths -50, 9320 and
        // 9320: the later ones share a place until their turn.
        place.setLocalPosition(FIRST_SLOT_POSITION + (slots.empty() ? kZero : OTHER_SLOT_OFFSET));
        slots.push_back({reward, place, CreateBox(reward->origin, place)});
    }
    GlowEffect->material()->SetColor(kGlowColor, kBlack);
}

Ref<Node> CelebrationPopup::CreateBox(Origin origin, Node& place) const {
    switch (origin) {
        case Origin::Chest: return AddModel(place, *boxTemplate, kBoxScale, kBoxRotation);
        case Origin::SuperChest: return AddModel(place, *superBoxTemplate, kBoxScale, kBoxRotation);
        case Origin::ChestMini: return AddModel(place, *miniBoxTemplate, kMiniBoxScale, kBoxRotation);
        // The empty box is what IsTwoStepsCelebration goes by, so these rewards are revealed
        // without a tap.
        default: return {};
    }
}

void CelebrationPopup::InitEffect() {
    if (!superBoxEffectTemplate || !circularGlowTemplate) {
        return Log::Error("{}: superBoxEffectTemplate is not assigned", node().path());
    }
    // The effect hangs on the first slot's place and is destroyed with it in ClearBatch, so each
    // batch makes a new one.
    Node& effect = Scene::AddChild(*current().place, *superBoxEffectTemplate);
    effect.setLocalPosition(SUPERBOX_EFFECT_POSITION);
    _containerEffect = effect.Get<SuperChestEffect>();
    if (!_containerEffect) Log::Error("SuperChestEffect was not found on superBoxEffectTemplate");
    ToggleSuperChestEffect(current().reward->origin);
}

void CelebrationPopup::ToggleSuperChestEffect(Origin origin) {
    if (!_containerEffect) return;
    // One effect serves the whole batch and may still be running for an earlier chest, so other
    // origins have to stop it.
    if (origin != Origin::SuperChest) return _containerEffect->StopEffect();
    _containerEffect->FastForwardEffect(kEffectHeadStartSeconds);
    _containerEffect->StartEffect();
}

void CelebrationPopup::UpdateGui(Origin origin) {
    newTrophyLabel->node().SetActive(false);
    openButton->SetEnabled(IsTwoStepsCelebration());
    if (origin == Origin::NewHighScore) newHighScoreBanner = AddToOverlay(*newHighScoreTemplate);
}

void CelebrationPopup::StartIdle() {
    tapToStartLabel->setText(Strings::Get(LanguageKey::CELEBRATION_POPUP_OPEN));
    tapToStartLabel->setAlpha(1);
    // It is the place that bobs, not the box. For later rewards this is the first slot's place, to
    // which the box has just been moved, so MoveTo can shift the box within it at the same time
    // without a conflict.
    StartRoutine(Bob(current().box->parent()));
}

Routine CelebrationPopup::Bob(NodeRef place) {
    const Vec3 base = place->localPosition();
    stopIdleAnim = false;
    for (double time = Random::Range(0.0, kBobLatestStart); place && !stopIdleAnim;) {
        time += Time::delta();
        place->setLocalPosition(base + kUp * (kBobHeight * std::sin(kBobRate * time)));
        co_await NextFrame{};
    }
    // The way back is at most 10 units, so at 20 a second it takes up to half a second.
    // MoveTowards does not overshoot, which lets the comparison with `base` end the loop.
    while (place && place->localPosition() != base) {
        place->setLocalPosition(MoveTowards(place->localPosition(), base, kBobSettleSpeed * Time::delta()));
        co_await NextFrame{};
    }
}

void CelebrationPopup::FinishOpening() {
    if (anotherReward()) {
        StartRoutine(MoveNextBoxToFront());
        return;
    }
    ClearBatch();
    const bool morePending = RewardManager::rewardsToUnlockCount() > 0;
    // With nothing left to unlock the flag is cleared first, so the next test fails and the popup
    // closes. Otherwise a flag that is still set starts a new batch without Hide and Show, and the
    // time scale that Show saved stays valid.
    if (!morePending) RewardManager::canShowMultipleQueuedCelebrations = false;
    if (*RewardManager::canShowMultipleQueuedCelebrations) return SetupCelebrationScreen();
    UIScreenController::Instance()->ClosePopup();
}

Routine CelebrationPopup::MoveNextBoxToFront() {
    // Ends any fast-forward of the last reveal, so the next box moves at normal speed.
    Time::setScale(1);
    // Must come before the calls below, which all read current().
    ++_currentReward;
    UpdateGui(current().reward->origin);
    GlowEffect->material()->SetColor(kGlowColor, kBlack);
    ToggleSuperChestEffect(current().reward->origin);
    // UpdateGui has just enabled the button for a boxed reward. It stays off until the box has
    // arrived, which also keeps the back key from opening it on the way.
    openButton->SetEnabled(false);
    if (!IsTwoStepsCelebration()) co_return OnReleased();

    // Keeping the world position leaves the box where it is seen now. MoveTo then reads its start
    // relative to the new parent, so this has to come first.
    current().box->SetParent(slots.front().place, Keep::World);
    StartRoutine(MoveTo(current().box, kZero, kMoveToFrontSeconds));
    StartIdle();
    co_await Seconds{kMoveToFrontSeconds};
    openButton->SetEnabled(true);
}

void CelebrationPopup::ClearBatch() {
    // The list is emptied before anything is destroyed, so OnPressed and OnReleased already find
    // no batch. Boxes go with their places, including those moved under the first one. A second
    // call finds nothing to destroy, so Hide can follow FinishOpening.
    for (const Slot& slot : std::exchange(slots, {})) slot.place->Destroy();
    if (tapToStartGo) tapToStartGo->Destroy();
    continueButton->SetEnabled(true);
    openButton->SetEnabled(false);
}

Node& CelebrationPopup::AddToOverlay(const Node& original, Vec3 position) {
    Node& copy = Scene::AddChild(UIScreenController::Instance()->CameraOverlay2d->node(), original);
    copy.setLocalPosition(position);
    return copy;
}
