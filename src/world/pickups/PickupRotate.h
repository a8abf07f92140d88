#pragma once

#include "engine/scene/Component.h"

/// Spins a pickup, each a little behind its neighbour along the track. While enabled, the coin pool turns it.
class PickupRotate final : public engine::Component {
public:
    static void Describe(engine::Type<PickupRotate>& type);

    void PhasedRotate();
    /// Where the pickup lay when it came into play.
    double Z() const { return z; }

    engine::Ref<engine::Node> target;
    /// In degrees a second.
    double speed = 180;
    /// In degrees a unit of z.
    double rotatePhase = 0.9;

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void OnActivate();

    double z = 0;
};
