#pragma once

#include "engine/core/Math.h"
#include "world/pickups/IPickup.h"

class Coin final : public IPickup {
public:
    static void Describe(engine::Type<Coin>& type);

    void OnActivate() override;
    /// Unlike other pickups, a taken coin keeps its collider.
    void NotifyPickup(engine::Ref<PickupParticles> feedback) override;

    /// The part that turns.
    engine::Ref<engine::Node> PivotTransform() const { return pivot; }
    /// How often it has been laid. A magnet's pull that sees this change has lost the coin to another layout.
    int layCount() const { return timesLaid; }

private:
    void Created() override;
    void Grant() override;

    engine::Ref<engine::Node> pivot;
    engine::Vec3 initialPivotPosition = engine::kZero;
    engine::Vec3 initialGlowPosition = engine::kZero;
    int timesLaid = 0;
};
