/*
 * Moves a value between two ends over time. Each `Step` adds to `elapsed`, and `Sample` turns that
 * into a share of the way, eases it and passes it to `Apply`, which each concrete tween implements
 * for its own target. The style decides what happens at the end: stop, hold, start over or run
 * back.
 */
#include "engine/widgets/Tween.h"

#include "engine/scene/Type.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"

namespace engine {
// Each curve starts at 0 and ends at 1, but `Overshoot` passes 1 in between: at 0.5 it gives 1 +
// 0.25 * (0.85 - 0.5), or 1.0875. `Apply` must therefore cope with shares above 1.
double Eased(TweenEase ease, double t) {
    constexpr double kOvershoot = 1.7;
    const double left = 1 - t;
    switch (ease) {
        case TweenEase::Linear: return t;
        case TweenEase::In: return t * t;
        case TweenEase::Out: return 1 - left * left * left;
        case TweenEase::InOut: return SmoothStep(0, 1, t);
        case TweenEase::Overshoot: return 1 + left * left * (kOvershoot * t - left);
    }
    return t;
}

void Tween::Describe(Type<Tween>& type) {
    type.Field("duration", &Tween::duration)
        .Field("delay", &Tween::delay)
        .Field("ease", &Tween::ease)
        .Field("style", &Tween::style)
        .Field("realTime", &Tween::realTime)
        .Message("PlayForward", &Tween::PlayForward);
}

void Tween::PlayForward() {
    elapsed = 0;
    SetEnabled(true);
    // Shows the start in this frame already. It must come last, since with a duration of 0 it
    // reaches `Stop` at once.
    Sample();
}

void Tween::Enabled() {
    // A `Once` tween is rewound by `PlayForward` and not by being enabled.
    if (style == TweenStyle::Once) return;
    elapsed = 0;
    Sample();
}

void Tween::Disabled() {
    // Repeating tweens have no end to rest at, so they leave their target at the start value.
    if (style == TweenStyle::Loop || style == TweenStyle::PingPong) Apply(0);
}

void Tween::Step() {
    // The step that passes the end still samples, with the share held at 1. After that the tween
    // stays enabled but no longer writes, so other code can change the value.
    if (style == TweenStyle::Entrance && elapsed > delay + duration) return;
    elapsed += realTime ? Time::realDelta() : Time::delta();
    Sample();
}

void Tween::Sample() {
    // Stays 0 during the delay. With a delay of 1, a duration of 2 and 4.5 elapsed it is 1.75:
    // `Loop` then shows 0.75, and `PingPong`, on its way back, 0.25. A duration of 0 counts as
    // finished and avoids the division.
    const double laps = duration > 0 ? std::max(elapsed - delay, 0.0) / duration : 1;
    double t = Clamp01(laps);
    if (style == TweenStyle::Loop) t = Repeat(laps, 1);
    if (style == TweenStyle::PingPong) t = 1 - std::abs(Repeat(laps, 2) - 1);
    Apply(Eased(ease, t));
    if (style == TweenStyle::Once && laps >= 1) Stop();
}

ENGINE_COMPONENT(TweenColor);

void TweenColor::Describe(Type<TweenColor>& type) {
    type.Base<Tween>().Field("from", &TweenColor::from).Field("to", &TweenColor::to);
}

void TweenColor::Begin(Node& node, double duration, Color to) {
    const Ref<Widget> widget = node.Get<Widget>();
    if (!widget) return;
    TweenColor& tween = *node.GetOrAdd<TweenColor>();
    // Starting from the current colour avoids a jump when an earlier fade is cut short. `ease` and
    // `realTime` keep whatever the component had.
    tween.from = widget->color;
    tween.to = to;
    tween.duration = duration;
    tween.delay = 0;
    tween.style = TweenStyle::Once;
    tween.PlayForward();
}

void TweenColor::Apply(double share) {
    if (const Ref<Widget> widget = node().Get<Widget>()) widget->color = Lerp(from, to, share);
}

ENGINE_COMPONENT(TweenAlpha);

void TweenAlpha::Describe(Type<TweenAlpha>& type) {
    type.Base<Tween>().Field("from", &TweenAlpha::from).Field("to", &TweenAlpha::to);
}

void TweenAlpha::Apply(double share) {
    // A panel takes precedence over a widget on the same node, and its alpha fades everything
    // stacked under it.
    if (const Ref<Panel> panel = node().Get<Panel>()) {
        panel->alpha = Lerp(from, to, share);
    } else if (const Ref<Widget> widget = node().Get<Widget>()) {
        widget->setAlpha(Lerp(from, to, share));
    }
}

void VectorTween::Describe(Type<VectorTween>& type) {
    type.Base<Tween>().Field("from", &VectorTween::from).Field("to", &VectorTween::to);
}

ENGINE_COMPONENT(TweenPosition);

void TweenPosition::Describe(Type<TweenPosition>& type) { type.Base<VectorTween>(); }

void TweenPosition::Apply(double share) { node().setLocalPosition(At(share)); }

ENGINE_COMPONENT(TweenRotation);

void TweenRotation::Describe(Type<TweenRotation>& type) { type.Base<VectorTween>(); }

void TweenRotation::Apply(double share) { node().setLocalEuler(At(share)); }

ENGINE_COMPONENT(TweenScale);

void TweenScale::Describe(Type<TweenScale>& type) { type.Base<VectorTween>(); }

void TweenScale::Apply(double share) { node().setLocalScale(At(share)); }

}  // namespace engine
