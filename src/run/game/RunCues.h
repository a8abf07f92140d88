#pragma once

#include "engine/scene/Component.h"

/// Makes authored calls at the turning points of a run.
class RunCues final : public engine::Component {
public:
    static void Describe(engine::Type<RunCues>& type);

private:
    void Created() override;
    const engine::Bindings& CueOfDeath() const;

    engine::Bindings onMenu;
    engine::Bindings onIntro;
    engine::Bindings onLanding;
    engine::Bindings onStumble;
    /// A lane change on a teleporting helmet.
    engine::Bindings onTeleport;
    /// A death makes one of these three.
    engine::Bindings onHitByTrain;
    engine::Bindings onFallIntoWater;
    engine::Bindings onOtherDeath;
    engine::Bindings onRevive;
};
