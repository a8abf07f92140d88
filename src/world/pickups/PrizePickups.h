#pragma once

#include "world/pickups/IPickup.h"

/// A key.
class GemPickup final : public PickupKind<GemPickup> {
    void Grant() override;
};

/// A mystery box.
class ChestPickup final : public PickupKind<ChestPickup> {
    void Grant() override;
};

/// A super mystery box.
class PickupSuperChest final : public PickupKind<PickupSuperChest> {
    void Grant() override;
};

/// A super mystery box without a body of its own, for content that hands one out by calling `OnPickup`.
class SuperChestPickup final : public TrackContent {
public:
    void OnActivate() override { canPickup = true; }
    void OnPickup(engine::Ref<PickupParticles> feedback);

    bool canPickup = false;
};
