#pragma once

#include "world/track/TrackObject.h"

namespace engine {
class Renderer;
}
class Glow;
class PickupParticles;

/// Anything that the runner can take. It becomes pickable when its chunk is laid, and hides once taken.
class IPickup : public TrackContent {
public:
    static void Describe(engine::Type<IPickup>& type);

    /// These also switch the node, for choosing one pickup out of a group.
    void Activate();
    void Deactivate();
    void OnActivate() override;
    void OnDeactivate() override;
    /// Takes it, if it is pickable.
    virtual void NotifyPickup(engine::Ref<PickupParticles> feedback);
    void SetVisible(bool visible);

    engine::Ref<engine::Collider> pickupCollider;
    engine::Ref<engine::Renderer> meshRenderer;
    engine::Ref<Glow> glow;
    bool canPickup = false;

protected:
    /// Gives the player what this kind holds.
    virtual void Grant() = 0;
};

/// The base of a kind that has no authored fields of its own.
template <class Kind>
class PickupKind : public IPickup {
public:
    static void Describe(engine::Type<Kind>& type) { type.template Base<IPickup>(); }
};
