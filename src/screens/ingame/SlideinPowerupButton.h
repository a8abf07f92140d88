/*
 * Declares a button that leaves the decisions to SlideinPowerupHelper: the helper sets it up,
 * tells it where to slide, and gets its presses back by index.
 */
#pragma once

#include "engine/core/Math.h"
#include "progression/upgrades/PropType.h"
#include "ui/navigator/Buttons.h"

namespace engine {
class Label;
class Sprite;
class TouchArea;
}  // namespace engine

class SlideinPowerupHelper;

/// One consumable on offer at the start of a run.
class SlideinPowerupButton final : public UIButtonSender {
public:
    static void Describe(engine::Type<SlideinPowerupButton>& type);

    /// Only the first call counts.
    void InitSlideinButton(SlideinPowerupHelper& owner, int indexInColumn, PropType type, engine::Vec3 position);
    void Show(engine::Vec3 entryPosition, engine::Vec3 onScreenPosition);
    void Hide(bool instant, engine::Vec3 hiddenPosition);
    /// From `Show` until `Hide`.
    bool isOnOffer() const;
    void UpdateAmount();

    using UIButtonSender::Send;
    void Send() override;
    void OnPressButton();
    void OnReleaseButton();
    void ResetPowerupButtonColor();

private:
    // Puts the resting colour back in case the button is switched off while lit or fading.
    void Disabled() override { ResetPowerupButtonColor(); }
    engine::TouchArea& touchArea() const;

    engine::Ref<engine::Sprite> _background;
    engine::Ref<engine::Label> _amount;
    engine::Ref<engine::Node> _model;

    // Empty until InitSlideinButton, which tells a first call from a later one by this.
    engine::Ref<SlideinPowerupHelper> helper;
    // The button's place in the helper's lists, handed back with each press.
    int index = 0;
    PropType propType = PropType::_notset;
};
