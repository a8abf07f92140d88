/*
 * Moves its node to the target's y and z at once, while x eases there through a velocity kept
 * between steps and cleared on enabling.
 */
#include "world/effects/ParticleFollow.h"

#include "engine/scene/Type.h"

using namespace engine;

ENGINE_COMPONENT(ParticleFollow);

void ParticleFollow::Describe(Type<ParticleFollow>& type) {
    type.Field("Target", &ParticleFollow::Target).Field("TweenTime", &ParticleFollow::TweenTime);
}

void ParticleFollow::Created() {
    if (!Target) SetEnabled(false);
    node().SetActive(false);
}

void ParticleFollow::LateStep() {
    if (!Target) return SetEnabled(false);
    const Vec3 goal = Target->position();
    double x = SmoothDamp(node().position().x, goal.x, tweenVelocity, TweenTime, Time::delta());
    // A NaN would carry over through both position and velocity, so x stays put and the easing
    // starts afresh.
    if (std::isnan(x)) {
        tweenVelocity = 0;
        x = node().position().x;
    }
    node().setPosition({x, goal.y, goal.z});
}
