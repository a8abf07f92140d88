/*
 * Looks up a colour scheme by button type, then drives the fill and the optional overlay from it.
 * Presses and releases run tweens, while the three state methods set the fill at once, after
 * EnterState has checked the lock and stopped a running tween. All of them share
 * originalFillColor, the resting colour that Init records and that a release and the normal state
 * go back to.
 */
#include "ui/widgets/UIButtonOverlayOff.h"

#include "engine/core/Log.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchArea.h"
#include "engine/widgets/Tween.h"

using namespace engine;

namespace {

// Takes 30 off each colour byte and stops at 0, so (200, 20, 100) becomes (170, 0, 70). Alpha is
// kept.
Color Pressed(Color color) {
    constexpr int kDarkening = 30;
    const auto [r, g, b, a] = color.ToBytes();
    return Color::FromBytes(std::max(r - kDarkening, 0), std::max(g - kDarkening, 0), std::max(b - kDarkening, 0), a);
}

}  // namespace

ENGINE_COMPONENT(UIButtonOverlayOff);

void UIButtonOverlayOff::Describe(Type<UIButtonOverlayOff>& type) {
    using Self = UIButtonOverlayOff;
    type.Field("fillWithPrimeColor", &Self::fillWithPrimeColor)
        .Field("overlay", &Self::overlay)
        .Field("buttonType", &Self::buttonType)
        .Field("DURATION", &Self::DURATION)
        .Field("fillSprite", &Self::fillSprite)
        .Message("OnPress", &Self::OnPress)
        .Message("ResetTweens", &Self::ResetTweens);
}

void UIButtonOverlayOff::Init() {
    initDone = true;
    if (!fillSprite) fillSprite = fillWithPrimeColor->Get<Widget>();
    scheme = GlobalColors::GetButtonColorScheme(buttonType, node());
    // Without an original colour in the scheme, the fill keeps its own, and that becomes the
    // resting colour.
    originalFillColor = fillSprite->color = scheme.original.value_or(fillSprite->color);
    if (overlay) {
        overlay->SetEnabled(true);
        overlay->color = scheme.light.value_or(overlay->color);
    }
}

void UIButtonOverlayOff::SetButtonType(ButtonType type) {
    buttonType = type;
    // Called directly, as InitOnce would skip it and leave the scheme of the old type in place.
    Init();
    ButtonPressed(false);
}

void UIButtonOverlayOff::ButtonPressed(bool isPressed) {
    if (!enabled()) return;
    InitOnce();
    if (overlay && scheme.light) {
        // A press fades the overlay to alpha 0 and a release brings it back, so both ends need the
        // scheme's light colour.
        TweenColor::Begin(overlay->node(), DURATION, isPressed ? scheme.light->WithAlpha(0) : *scheme.light);
    }
    TweenColor::Begin(fillSprite->node(), DURATION, isPressed ? Pressed(originalFillColor) : originalFillColor);
}

void UIButtonOverlayOff::GoToNormalState() {
    if (!EnterState(true)) return;
    fillSprite->color = originalFillColor;
    if (overlay) overlay->SetEnabled(true);
}

void UIButtonOverlayOff::GoToNotAvailableState() {
    // Touches go off even when the scheme has no unavailable colour; the fill then stays as it is.
    if (EnterState(false) && scheme.unavailable) fillSprite->color = *scheme.unavailable;
}

void UIButtonOverlayOff::GoToSelectedState() {
    if (!EnterState(false)) return;
    if (!scheme.selected) return Log::Warning("No 'selected' color found for button type: {}", NameOf(buttonType));
    fillSprite->color = *scheme.selected;
}

void UIButtonOverlayOff::Disabled() {
    // The null check covers a button disabled before Init has found its fill. A locked state still
    // holds here, since GoToNormalState asks EnterState first.
    if (fillSprite && fillSprite->color != originalFillColor) GoToNormalState();
}

void UIButtonOverlayOff::CheckContent() const {
    if (!fillSprite && !(fillWithPrimeColor && fillWithPrimeColor->Get<Widget>())) throw Error("it has no fill");
}

/// A screen may set a button's state before that button is created.
void UIButtonOverlayOff::InitOnce() {
    if (!initDone) Init();
}

bool UIButtonOverlayOff::EnterState(bool takesTouches) {
    if (stateLocked) return false;
    InitOnce();
    // The tween of the release that chose this state would paint over it.
    if (const Ref<TweenColor> tween = fillSprite->node().Get<TweenColor>()) tween->Stop();
    if (const Ref<TouchArea> area = node().Get<TouchArea>()) area->SetEnabled(takesTouches);
    return true;
}
