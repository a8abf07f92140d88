#pragma once

#include "engine/core/Math.h"

/// A number or a point that eases toward a target, on game time. Its owner calls `Update` once a frame.
template <class T>
class Smoother {
public:
    Smoother(T value, double smoothTime) : smoothTime(smoothTime), target(value), value(value) {}

    void Update();

    /// Roughly the seconds that it takes to close the gap.
    double SmoothTime() const { return smoothTime; }
    void SetSmoothTime(double seconds) { smoothTime = seconds; }
    T Target() const { return target; }
    void SetTarget(T newTarget) { target = newTarget; }
    T Value() const { return value; }
    /// Leaves the target and the velocity as they are.
    void SetValue(T newValue) { value = newValue; }
    T Velocity() const { return velocity; }
    void SetVelocity(T newVelocity) { velocity = newVelocity; }

private:
    double smoothTime;
    T target;
    T value;
    T velocity{0};
};

template <>
void Smoother<double>::Update();
template <>
void Smoother<engine::Vec3>::Update();

using SmoothDampFloat = Smoother<double>;
using SmoothDampVector3 = Smoother<engine::Vec3>;
