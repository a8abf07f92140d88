#pragma once

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace engine {

/// `Overshoot` passes its goal and settles back.
ENGINE_ENUM(TweenEase, Linear, In, Out, InOut, Overshoot);
double Eased(TweenEase ease, double t);

/// `Once` switches the tween off at its end. `Entrance` plays once each time that it is enabled or its node is
/// activated. The two that repeat go back to their start when they are switched off.
ENGINE_ENUM(TweenStyle, Once, Entrance, Loop, PingPong);

/// Moves one value of its node between two ends while it is enabled.
class Tween : public Component {
public:
    static void Describe(Type<Tween>& type);

    /// Plays from the start. With no duration it is at its end at once.
    void PlayForward();
    /// Stays where it is.
    void Stop() { SetEnabled(false); }

    double duration = 1;
    double delay = 0;
    TweenEase ease = TweenEase::Linear;
    TweenStyle style = TweenStyle::Once;
    bool realTime = true;

protected:
    /// `share` runs from 0 to 1, and a little beyond when overshooting.
    virtual void Apply(double share) = 0;

private:
    void Enabled() override;
    void Disabled() override;
    void Step() override;
    void Sample();

    double elapsed = 0;
};

/// The colour of the node's widget.
class TweenColor final : public Tween {
public:
    static void Describe(Type<TweenColor>& type);

    /// Tweens from the present colour, in place of any colour tween that the node has.
    static void Begin(Node& node, double duration, Color to);

    Color from = kWhite;
    Color to = kWhite;

private:
    void Apply(double share) override;
};

/// The alpha of the node's panel or, without one, of its widget.
class TweenAlpha final : public Tween {
public:
    static void Describe(Type<TweenAlpha>& type);

    double from = 0;
    double to = 1;

private:
    void Apply(double share) override;
};

/// The base of the tweens of a node's local placement.
class VectorTween : public Tween {
public:
    static void Describe(Type<VectorTween>& type);

    Vec3 from = kZero;
    Vec3 to = kZero;

protected:
    Vec3 At(double share) const { return from + (to - from) * share; }
};

class TweenPosition final : public VectorTween {
public:
    static void Describe(Type<TweenPosition>& type);

private:
    void Apply(double share) override;
};

/// In degrees about each axis, so it can go round any number of times.
class TweenRotation final : public VectorTween {
public:
    static void Describe(Type<TweenRotation>& type);

private:
    void Apply(double share) override;
};

class TweenScale final : public VectorTween {
public:
    static void Describe(Type<TweenScale>& type);

private:
    void Apply(double share) override;
};

}  // namespace engine
