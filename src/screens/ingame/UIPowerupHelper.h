#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "run/RunRecords.h"

namespace engine {
class ProgressBar;
class Sprite;
}  // namespace engine

class IngameScreen;

/// One power-up's icon and remaining time. The slot of a doubled score also makes the multiplier flicker.
class UIPowerupHelper final : public engine::Component {
public:
    ENGINE_MEMBER_ENUM(FadeTarget, white, green, darkgreen, none)

    static void Describe(engine::Type<UIPowerupHelper>& type);

    /// Called every frame.
    void SetPowerupSlot(const ActiveProp& powerup);
    void HidePowerupSlot();

    void setContainerPosition(double x, double y, double z);
    double getSliderHeight() const;
    int getSliderWidth() const;

private:
    void Created() override;
    void Enabled() override { MeasureBar(); }
    void Disabled() override { ReturnToNormal(); }

    void MeasureBar();
    void ChangeTo(PropType type);
    void FadingToWhiteToGreenToDarkGreen();
    void ReturnToNormal();

    engine::Ref<engine::ProgressBar> slider;
    engine::Ref<engine::Sprite> sliderBG;
    engine::Ref<engine::Sprite> icon;
    engine::Ref<engine::Sprite> iconBG;
    engine::Ref<engine::Node> container;

    engine::Ref<IngameScreen> ingameScreen;
    PropType shownType = PropType::_notset;
    /// The bar's width; it shows nothing until it has one.
    int sliderSteps = 0;

    /// The flicker has two halves of two phases each: green and dark green, then (`inverse`) green and white.
    bool inverse = false;
    /// Phases into the half.
    double lerpTime = 1;
    FadeTarget oldFadeTarget = FadeTarget::none;
    /// The label's colour when the phase began.
    engine::Color storedColor;
};
