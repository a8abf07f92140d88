/*
 * Slides one consumable's button in and out, and lights it while it is pressed. InitSlideinButton
 * has to come first, as it ties the button to its helper, its index and its kind. Show and Hide
 * then start springs towards the places they are given, and switch the touch area, whose enabled
 * flag doubles as the record of being on offer. Send applies nothing itself: it reports the index
 * to the helper, which decides.
 */
#include "screens/ingame/SlideinPowerupButton.h"

#include "engine/core/Log.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Spring.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchArea.h"
#include "foundation/motion/myTween.h"
#include "foundation/profile/PlayerInfo.h"
#include "run/game/Game.h"
#include "screens/ingame/SlideinPowerupHelper.h"

using namespace engine;

namespace {

constexpr Color kInactiveBackground = Color::FromBytes(0, 0, 0, 128);
constexpr Color kActiveBackground = Color::FromBytes(253, 225, 15, 229);
constexpr std::string_view kFade = "Fade";
constexpr double kFadeTime = 0.5;
constexpr double kSpringStrength = 10;

}  // namespace

ENGINE_COMPONENT(SlideinPowerupButton);

void SlideinPowerupButton::Describe(Type<SlideinPowerupButton>& type) {
    using Self = SlideinPowerupButton;
    type.Base<UIButtonSender>()
        .Field("_background", &Self::_background)
        .Field("_amount", &Self::_amount)
        .Field("_model", &Self::_model)
        .Message("OnPressButton", &Self::OnPressButton)
        .Message("OnReleaseButton", &Self::OnReleaseButton);
}

void SlideinPowerupButton::InitSlideinButton(SlideinPowerupHelper& owner, int indexInColumn, PropType type,
                                             Vec3 position) {
    // Going on would end in Hide, which would snap a button that is already on show out of sight.
    if (helper) return;
    helper = owner;
    index = indexInColumn;
    propType = type;
    UpdateAmount();
    Hide(/*instant=*/true, position);
}

void SlideinPowerupButton::Show(Vec3 entryPosition, Vec3 onScreenPosition) {
    touchArea().SetEnabled(true);
    // Clears whatever colour an earlier press left behind.
    ResetPowerupButtonColor();
    UpdateAmount();
    node().setLocalPosition(entryPosition);
    Spring::Begin(node(), onScreenPosition, kSpringStrength);
}

void SlideinPowerupButton::Hide(bool instant, Vec3 hiddenPosition) {
    // Switched off before the slide out begins, so the helper turns down a press on a button that
    // is leaving.
    touchArea().SetEnabled(false);
    if (instant) node().setLocalPosition(hiddenPosition);
    Spring::Begin(node(), hiddenPosition, kSpringStrength);  // Even after a snap, to replace one that leads in.
}

bool SlideinPowerupButton::isOnOffer() const { return touchArea().enabled(); }

void SlideinPowerupButton::UpdateAmount() {
    _amount->setText(std::to_string(PlayerInfo::Instance().GetUpgradeAmount(propType)));
}

void SlideinPowerupButton::Send() {
    // The helper reference is set only by InitSlideinButton, so an empty one means that the index
    // is not valid either.
    if (!helper) return Log::Error("{} was used without being initialized", node().name());
    helper->SlideinPowerupClicked(index);
}

void SlideinPowerupButton::OnPressButton() {
    if (Game::Instance()->isPaused()) return;
    // A fade still running from the last release would go on painting over the lit colour.
    StopRoutine(kFade);
    _background->color = kActiveBackground;
}

void SlideinPowerupButton::OnReleaseButton() {
    if (Game::Instance()->isPaused()) return;
    // Started under a name, so that the next press can stop just this routine.
    StartRoutine(kFade, myTween::To(kFadeTime, [this](double share) {
                     _background->color = Lerp(kActiveBackground, kInactiveBackground, share);
                 }));
}

void SlideinPowerupButton::ResetPowerupButtonColor() {
    if (_background) _background->color = kInactiveBackground;
}

// The node must carry a TouchArea, since Show, Hide and isOnOffer all depend on it.
TouchArea& SlideinPowerupButton::touchArea() const { return *node().Get<TouchArea>(); }
