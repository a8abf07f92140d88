/*
 * Draws one power-up's slot from the state handed in on each call: icon, remaining share of the
 * time, and a grey pulse once the time is below zero. A change of type goes through ChangeTo,
 * which first undoes what the former type did to the display. For the doubled score the slot also
 * recolours the multiplier label, which belongs to the in-game screen and not to the slot, so the
 * colour has to be given back on a change of type, on hiding and on disabling.
 */
#include "screens/ingame/UIPowerupHelper.h"

#include "engine/core/Log.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Bars.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/profile/PlayerInfo.h"
#include "progression/upgrades/Upgrades.h"
#include "run/stats/GameStats.h"
#include "screens/ingame/IngameScreen.h"

using namespace engine;

namespace {

/// By `FadeTarget`.
constexpr Color kFlickerColors[] = {kWhite, Color::FromBytes(149, 192, 34), Color::FromBytes(84, 118, 64)};
constexpr double kFlickerPhasesPerSecond = 8.2343;
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr double kCoolDownPulsesPerSecond = 2;
constexpr int kIconOverlap = 5;

// The cosine starts at its peak, so the pulse leaves from white without a jump: time 0 gives
// white, -0.25 grey, -0.5 white again. Negative times work because cosine is symmetric.
Color CoolDownPulse(double time) {
    return Lerp(kGrey, kWhite, 0.5 + 0.5 * std::cos(2 * kPi * kCoolDownPulsesPerSecond * time));
}

}  // namespace

ENGINE_COMPONENT(UIPowerupHelper);

void UIPowerupHelper::Describe(Type<UIPowerupHelper>& type) {
    using Self = UIPowerupHelper;
    type.Field("slider", &Self::slider)
        .Field("sliderBG", &Self::sliderBG)
        .Field("icon", &Self::icon)
        .Field("iconBG", &Self::iconBG)
        .Field("container", &Self::container);
}

void UIPowerupHelper::SetPowerupSlot(const ActiveProp& powerup) {
    if (powerup.type != shownType) ChangeTo(powerup.type);
    const double duration = PlayerInfo::Instance().GetPowerupDuration(powerup.type);
    // Until a width has been measured the bar's value is left alone, and each call tries the
    // measurement again.
    if (sliderSteps == 0) {
        MeasureBar();
    } else {
        // A duration of zero would otherwise be a divisor; the bar then stays empty.
        slider->setValue(duration > 0 ? powerup.timeLeft / duration : 0);
    }
    if (powerup.type == PropType::doubleMultiplier) FadingToWhiteToGreenToDarkGreen();

    // Exactly 0 still counts as running, with an empty bar.
    const bool coolingDown = powerup.timeLeft < 0;
    slider->node().SetActive(!coolingDown);
    icon->color = iconBG->color = coolingDown ? CoolDownPulse(powerup.timeLeft) : kWhite;
}

void UIPowerupHelper::HidePowerupSlot() {
    // Slots share one label, so a slot that showed something else must leave its colour alone.
    if (shownType == PropType::doubleMultiplier) ReturnToNormal();
}

void UIPowerupHelper::setContainerPosition(double x, double y, double z) { container->setLocalPosition({x, y, z}); }

double UIPowerupHelper::getSliderHeight() const { return iconBG->height() * 2; }

int UIPowerupHelper::getSliderWidth() const { return sliderBG->width() + iconBG->width() - kIconOverlap; }

void UIPowerupHelper::Created() { ingameScreen = node().GetInParents<IngameScreen>(); }

void UIPowerupHelper::MeasureBar() { sliderSteps = slider->foreground->width(); }

void UIPowerupHelper::ChangeTo(PropType type) {
    // Has to come before the assignment, because it looks at the former type to decide whether the
    // label needs restoring.
    HidePowerupSlot();
    shownType = type;
    const Upgrade* upgrade = Upgrades::upgrades->Find(type);
    icon->spriteName = upgrade ? upgrade->iconName : "";
    // Checked on a change of type only, so a gap in the table is logged once per change and not
    // every frame. The slot carries on without an icon name.
    if (!upgrade || PlayerInfo::Instance().GetPowerupDuration(type) <= 0) {
        Log::Error("The upgrade table has no duration for {}.", NameOf(type));
    }
}

void UIPowerupHelper::FadingToWhiteToGreenToDarkGreen() {
    FadeTarget phase = FadeTarget::none;
    // The turn between halves leaves the colour as it is for one call. The phase none also makes
    // the next call store a new starting colour.
    if (lerpTime > 2) {
        inverse = !inverse;
        lerpTime = 0;
    } else {
        const bool isFirstPhase = lerpTime <= 1;
        phase = isFirstPhase ? FadeTarget::green : inverse ? FadeTarget::white : FadeTarget::darkgreen;
        Color& color = ingameScreen->multiplierLabel->color;
        // The blend needs a fixed start for the whole phase; starting from the current colour each
        // time would compound the steps and bend the fade.
        if (phase != oldFadeTarget) storedColor = color;
        color = Lerp(storedColor, kFlickerColors[static_cast<int>(phase)], isFirstPhase ? lerpTime : lerpTime - 1);
    }
    lerpTime += kFlickerPhasesPerSecond * Time::delta();
    oldFadeTarget = phase;
}

void UIPowerupHelper::ReturnToNormal() {
    inverse = false;
    lerpTime = 1;
    // The flicker is already rewound by now, so it starts afresh even when there is no label to
    // recolour.
    if (!ingameScreen || !ingameScreen->multiplierLabel) return;
    const GameStats& run = GameStats::Instance();
    const bool hasBonus = run.scoreBoosterActivated() || run.characterDayEventActivated();
    ingameScreen->multiplierLabel->color =
        hasBonus ? ingameScreen->SCOREBOOSTER_ACTIVE_COLOR : ingameScreen->MULTIPLIER_LABEL_ORIGINAL_COLOR;
}
