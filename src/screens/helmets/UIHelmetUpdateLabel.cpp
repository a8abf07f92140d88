/*
 * Keeps a number label in step with the helmet stock in the player's profile. A change of stock
 * leads to UpdateLabels, which writes a drop at once but hands a rise to the CountUp routine, and
 * that steps the label until it meets the stock. Both paths share _lastAmountSet, the number on
 * show, so the label is written through ShowAmount alone.
 */
#include "screens/helmets/UIHelmetUpdateLabel.h"

#include "engine/core/Log.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/profile/PlayerInfo.h"
#include "ui/widgets/LabelHelpers.h"

using namespace engine;

namespace {

constexpr Vec3 SCROLL_TEXT_STARTOFFSET{0, -20, 0};
constexpr Vec3 SCROLL_TEXT_ENDOFFSET{0, 20, 0};
constexpr double kFlashTime = 0.25;
constexpr double kPauseAfterFlash = 0.1;

int Stock() { return PlayerInfo::Instance().GetUpgradeAmount(PropType::helmet); }

}  // namespace

ENGINE_COMPONENT(UIHelmetUpdateLabel);

void UIHelmetUpdateLabel::Describe(Type<UIHelmetUpdateLabel>& type) {
    type.Field("amountLabel", &UIHelmetUpdateLabel::amountLabel)
        .Field("blinkSprite", &UIHelmetUpdateLabel::blinkSprite)
        .Field("scrollingLabelTemplate", &UIHelmetUpdateLabel::scrollingLabelTemplate);
}

void UIHelmetUpdateLabel::Enabled() {
    PlayerInfo::Instance().onPowerupAmountChanged.Subscribe(this, &UIHelmetUpdateLabel::UpdateLabels);
    ShowAmount(Stock());
    blinkSprite->SetEnabled(false);
}

void UIHelmetUpdateLabel::Disabled() {
    PlayerInfo::Instance().onPowerupAmountChanged.Unsubscribe(this, &UIHelmetUpdateLabel::UpdateLabels);
    StopAllRoutines();
    // Stopping the routines cuts CountUp off before its own reset. Left true, the flag would keep
    // UpdateLabels from starting another count.
    isCountingUp = false;
}

void UIHelmetUpdateLabel::UpdateLabels() {
    if (Stock() <= _lastAmountSet) return ShowAmount(Stock());
    // A count under way reads the stock afresh on each pass, so a further rise just makes it run
    // longer.
    if (!isCountingUp) StartRoutine(CountUp());
}

void UIHelmetUpdateLabel::SpawnScrollingLabel() {
    if (!scrollingLabelTemplate->Get<ScrollingTextLabel>()) {
        return Log::Error("{} has no ScrollingTextLabel", scrollingLabelTemplate->name());
    }
    Scene::AddChild(node(), *scrollingLabelTemplate)
        .Get<ScrollingTextLabel>()
        ->StartScrolling("+1", SCROLL_TEXT_STARTOFFSET, SCROLL_TEXT_ENDOFFSET, /*duration=*/1, /*fadeOutDuration=*/0.5,
                         /*destroyWhenDone=*/true);
}

void UIHelmetUpdateLabel::ShowAmount(int amount) {
    _lastAmountSet = amount;
    amountLabel->setText(std::to_string(amount));
}

Routine UIHelmetUpdateLabel::CountUp() {
    isCountingUp = true;
    // From 3 to 5 the label shows 4, flashes and pauses, then does the same with 5.
    while (_lastAmountSet < Stock()) {
        ShowAmount(_lastAmountSet + 1);
        SpawnScrollingLabel();
        co_await Flash();
        co_await Seconds{kPauseAfterFlash};
    }
    ShowAmount(Stock());
    isCountingUp = false;
}

Routine UIHelmetUpdateLabel::Flash() {
    blinkSprite->SetEnabled(true);
    for (double faded = 0; faded < 1;) {
        // Capped at 1, so that a long frame cannot take the alpha below zero.
        faded = std::min(1.0, faded + Time::delta() / kFlashTime);
        blinkSprite->color = kWhite.WithAlpha(1 - faded);
        co_await NextFrame{};
    }
    blinkSprite->SetEnabled(false);
}
