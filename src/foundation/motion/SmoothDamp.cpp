/*
 * Steps a value toward its target by the frame's game time, a point being eased one axis at a
 * time.
 */
#include "foundation/motion/SmoothDamp.h"

#include "engine/scene/Time.h"

using namespace engine;

namespace {

void Ease(double& value, double target, double& speed, double smoothTime) {
    const double next = SmoothDamp(value, target, speed, smoothTime, Time::delta());
    // A NaN result leaves the value as it was.
    if (!std::isnan(next)) value = next;
}

}  // namespace

template <>
void Smoother<double>::Update() {
    Ease(value, target, velocity, smoothTime);
}

template <>
void Smoother<Vec3>::Update() {
    for (int axis = 0; axis < Vec3::length(); ++axis) Ease(value[axis], target[axis], velocity[axis], smoothTime);
}
