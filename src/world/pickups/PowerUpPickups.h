#pragma once

#include "world/pickups/IPickup.h"

class FlypackPickup final : public PickupKind<FlypackPickup> {
    void Grant() override;
};

class SuperShoesPickup final : public PickupKind<SuperShoesPickup> {
    void Grant() override;
};

class CoinMagnetPickup final : public PickupKind<CoinMagnetPickup> {
    void Grant() override;
};

class DoubleScoreMultiplierPickup final : public PickupKind<DoubleScoreMultiplierPickup> {
    void Grant() override;
};

/// A pogo stick. It can't be taken in a jetpack flight.
class SpringJumpPickup final : public IPickup {
public:
    static void Describe(engine::Type<SpringJumpPickup>& type);
    void NotifyPickup(engine::Ref<PickupParticles> feedback) override;

    /// Whether a prize waits at the end of the jump.
    bool willShowPickup = false;

private:
    void Grant() override;
};
