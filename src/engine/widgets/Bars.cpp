/*
 * Turns shares of a whole into the fill of foreground sprites, and moves or hides the sprites that
 * go with them.
 */
#include "engine/widgets/Bars.h"

#include "engine/scene/Type.h"
#include "engine/widgets/Sprite.h"

namespace engine {

ENGINE_COMPONENT(ProgressBar);

void ProgressBar::Describe(Type<ProgressBar>& type) {
    type.Field("value", &ProgressBar::progress)
        .Field("foreground", &ProgressBar::foreground)
        .Field("thumb", &ProgressBar::thumb);
}

void ProgressBar::setValue(double value) {
    progress = std::isnan(value) ? 0 : Clamp01(value);
    // The value is kept even when there is nothing to show it on.
    if (!foreground) return;
    foreground->fill = Fill::Horizontal;
    foreground->fillAmount = progress;
    // At 0.25 the thumb sits a quarter along, at mid-height. Going through world space lets it
    // have another parent than the foreground.
    if (thumb) thumb->setPosition(foreground->node().ToWorld({foreground->rect().At({progress, 0.5}), 0}));
}

ENGINE_COMPONENT(ScrollBar);

void ScrollBar::Describe(Type<ScrollBar>& type) {
    type.Field("background", &ScrollBar::background).Field("foreground", &ScrollBar::foreground);
}

// Both sprites must be set, as they are used without a test.
void ScrollBar::Show(double start, double amount) {
    background->SetEnabled(amount < 1);
    foreground->SetEnabled(amount < 1);
    foreground->fill = Fill::Vertical;
    foreground->fillStart = start;
    foreground->fillAmount = amount;
}

}  // namespace engine
