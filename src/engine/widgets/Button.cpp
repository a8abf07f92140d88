/*
 * Answers touch messages by scaling the body and calling the bindings. `Dip` and `Rise` both go
 * through `ScaleBody`, which starts from the body's present scale, so a release halfway through a
 * dip turns back without a jump. Targets are factors of `restingScale`, taken once in `Created`,
 * so repeated presses don't add up.
 */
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

void Button::Created() {
    if (body) restingScale = body->localScale();
}

/// It may have been hidden while it was down.
void Button::Enabled() {
    if (body) body->setLocalScale(restingScale);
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
    ScaleBody(kDippedScale, kDipTime, TweenEase::Out);
}

// Also the receiver for "OnScrollBegan", where the button comes up without calling `onRelease`.
void Button::Rise() { ScaleBody(kOne, kRiseTime, TweenEase::Overshoot); }

/// Not by a `TweenScale`: screens look for those among a button's children, to switch its pulse.
void Button::ScaleBody(Vec3 factor, double duration, TweenEase ease) {
    // An older routine would go on writing the same scale against the new one.
    StopAllRoutines();
    if (body) StartRoutine(Scale(body->localScale(), restingScale * factor, duration, ease));
}

// Runs on real time, so buttons still move while game time stands still. Over 0.18 s at 1/60 s a
// step, ten eased scales are written before the final one.
Routine Button::Scale(Vec3 from, Vec3 to, double duration, TweenEase ease) {
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): a clock, not a count.
    for (double time = Time::realDelta(); time < duration; time += Time::realDelta()) {
        body->setLocalScale(from + (to - from) * Eased(ease, time / duration));
        co_await NextFrame{};
    }
    // The steps needn't land on the duration, so the exact end is set here.
    body->setLocalScale(to);
}

}  // namespace engine
