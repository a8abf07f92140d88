#pragma once

#include "engine/scene/Component.h"
#include "foundation/options/GlobalColors.h"

namespace engine {
class Sprite;
class Widget;
}  // namespace engine

/// Colours a button by its type and state: a fill that darkens under the finger, and a light overlay that fades.
class UIButtonOverlayOff : public engine::Component {
public:
    using ButtonType = ButtonColorType;

    static void Describe(engine::Type<UIButtonOverlayOff>& type);

    void Init();
    void SetButtonType(ButtonType type);

    virtual void OnPress(bool isPressed) { ButtonPressed(isPressed); }
    void ButtonPressed(bool isPressed);
    void ResetTweens() { ButtonPressed(false); }

    /// Only the normal state takes touches. All three do nothing while the state is locked.
    void GoToNormalState();
    void GoToNotAvailableState();
    void GoToSelectedState();
    void LockState(bool locked) { stateLocked = locked; }

    /// Its widget is the fill, unless `fillSprite` is set.
    engine::Ref<engine::Node> fillWithPrimeColor;
    engine::Ref<engine::Widget> fillSprite;
    /// Optional.
    engine::Ref<engine::Sprite> overlay;
    ButtonType buttonType = ButtonType::Custom;
    /// Of the press and release tweens, in seconds.
    double DURATION = 0;

private:
    void Created() override { InitOnce(); }
    void Disabled() override;
    void CheckContent() const override;
    void InitOnce();
    bool EnterState(bool takesTouches);

    ButtonColorScheme scheme;
    engine::Color originalFillColor;
    bool stateLocked = false;
    bool initDone = false;
};
