#include "engine/widgets/Button.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Tween.h"

namespace engine {
namespace {

constexpr Vec3 kDippedScale{0.94, 0.91, 1};
constexpr double kDipTime = 0.05;
constexpr double kRiseTime = 0.18;

}  // namespace

ENGINE_COMPONENT(Button);

void Button::Describe(Type<Button>& type) {
    type.Field("onClick", &Button::onClick)
        .Field("onPress", &Button::onPress)
        .Field("onRelease", &Button::onRelease)
        .Field("body", &Button::body)
        .Field("sound", &Button::sound)
        .Message("OnPress", &Button::OnPress)
        .Message("OnClick", &Button::OnClick)
        .Message("OnScrollBegan", &Button::Rise);
}

/// It may have been hidden while it was down.
void Button::Enabled() {
    if (body && body->Get<TweenScale>()) TweenScale::Begin(*body, 0, kOne, TweenEase::Linear);
}

void Button::OnPress(bool isPressed) {
    if (!enabled()) return;
    isPressed ? Dip() : Rise();
    CallAll(isPressed ? onPress : onRelease, isPressed);
}

void Button::OnClick() {
    if (enabled()) CallAll(onClick);
}

void Button::Dip() {
    PlayUiSound(sound);
    if (body) TweenScale::Begin(*body, kDipTime, kDippedScale, TweenEase::Out);
}

void Button::Rise() {
    if (body) TweenScale::Begin(*body, kRiseTime, kOne, TweenEase::Overshoot);
}

}  // namespace engine
