/*
 * Keeps the cycle of a pickup: laying it shows it and arms canPickup, and taking it grants, plays
 * the feedback, hides it and disarms it until it is laid again.
 */
#include "world/pickups/IPickup.h"

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Type.h"
#include "world/look/Glow.h"
#include "world/pickups/PickupParticles.h"

using namespace engine;

void IPickup::Describe(Type<IPickup>& type) {
    type.Field("pickupCollider", &IPickup::pickupCollider)
        .Field("meshRenderer", &IPickup::meshRenderer)
        .Field("glow", &IPickup::glow);
}

void IPickup::SetVisible(bool visible) {
    if (meshRenderer) meshRenderer->SetEnabled(visible);
    if (glow) glow->SetVisible(visible);
}

void IPickup::Activate() {
    node().SetActive(true);
    // The qualified call bypasses overrides, so a subclass's own OnActivate steps don't run on
    // this path; Deactivate does the same.
    IPickup::OnActivate();
}

void IPickup::Deactivate() {
    IPickup::OnDeactivate();
    node().SetActive(false);
}

void IPickup::OnActivate() {
    if (pickupCollider) pickupCollider->SetEnabled(true);
    SetVisible(true);
    canPickup = true;
}

void IPickup::OnDeactivate() {
    SetVisible(false);
    canPickup = false;
}

void IPickup::NotifyPickup(Ref<PickupParticles> feedback) {
    if (!canPickup) return;
    Grant();
    feedback->PickedupPowerUp();
    // OnActivate turns the collider back on.
    if (pickupCollider) pickupCollider->SetEnabled(false);
    IPickup::OnDeactivate();
}
