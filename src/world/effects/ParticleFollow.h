#pragma once

#include "engine/scene/Component.h"

/// Keeps an emitter at its target, lagging behind it across the lanes. Its owner activates it when it is needed.
class ParticleFollow final : public engine::Component {
public:
    static void Describe(engine::Type<ParticleFollow>& type);

    engine::Ref<engine::Node> Target;
    double TweenTime = 0;

private:
    void Created() override;
    void Enabled() override { tweenVelocity = 0; }
    void LateStep() override;

    double tweenVelocity = 0;
};
