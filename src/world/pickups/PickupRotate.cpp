/*
 * Sizes a pickup's look as the smallest of three shares: growing in, being passed, and shrinking
 * away. Laying it resets the timers and enables it, and later changes of visibility switch it on
 * or off. Enabling enters it in the coin pool's list and disabling takes it out. Sizes are shares
 * of the scales recorded at creation, so repeated scaling doesn't drift.
 */
#include "world/pickups/PickupRotate.h"

#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/Type.h"
#include "world/coins/CoinPool.h"
#include "world/look/Glow.h"
#include "world/look/VisibleObject.h"
#include "world/pickups/IPickup.h"
#include "world/track/TrackObject.h"

using namespace engine;

namespace {

constexpr double kGrowTime = 0.4;
/// How far behind the runner a pickup begins to shrink, and where it is gone: out of his reach and any magnet's, and
/// short of where it would loom at the camera.
constexpr double kShrinkFrom = 4;
constexpr double kGoneAt = 18;

}  // namespace

ENGINE_COMPONENT(PickupRotate);

void PickupRotate::Describe(Type<PickupRotate>& type) {
    type.Field("target", &PickupRotate::target)
        .Field("speed", &PickupRotate::speed)
        .Field("rotatePhase", &PickupRotate::rotatePhase);
}

void PickupRotate::Created() {
    targetScale = target->localScale();
    if (const Ref<IPickup> pickup = node().Get<IPickup>(); pickup && pickup->glow) {
        glow = pickup->glow->node();
        glowScale = glow->localScale();
    }
    if (const Ref<TrackObject> hook = node().Get<TrackObject>())
        hook->OnActivate.Subscribe(this, &PickupRotate::OnActivate);
    if (const Ref<VisibleObject> sight = node().GetInChildren<VisibleObject>()) {
        sight->OnVisibleChange.Subscribe(this, &PickupRotate::SetEnabled);
    }
    SetEnabled(false);
}

void PickupRotate::OnActivate() {
    // Kept from the moment of laying, so the spin's phase doesn't shift if the node moves
    // afterwards.
    z = node().position().z;
    grownFrom.reset();
    shrinkingFrom.reset();
    // Only a pickup ahead of the camera and nearer than the fog's end grows in; elsewhere it
    // starts at full size.
    if (InSight()) grownFrom = Time::now();
    SetEnabled(true);
}

bool PickupRotate::InSight() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return false;
    const Vec3 eye = camera->node().position();
    const Vec3 place = node().position();
    return place.z > eye.z && glm::distance(place, eye) < Atmosphere::Instance().fogEnd;
}

void PickupRotate::Enabled() {
    if (const Ref<CoinPool> pool = CoinPool::Instance()) pool->ActiveRotatingPickups().emplace_back(this);
}

void PickupRotate::Disabled() {
    // Empty references are swept out along with this one.
    const auto isThisOrGone = [this](const Ref<PickupRotate>& rotator) { return !rotator || rotator.get() == this; };
    if (const Ref<CoinPool> pool = CoinPool::Instance()) std::erase_if(pool->ActiveRotatingPickups(), isThisOrGone);
    // The pool lets it go once it is well behind the camera; should the runner come back, it is there whole.
    SetPresence(1);
}

// At the default values a turn takes two seconds, and pickups laid 10 units apart differ by 9
// degrees.
void PickupRotate::PhasedRotate() { target->setLocalRotation(AngleAxis(Time::now() * speed + z * rotatePhase, kUp)); }

void PickupRotate::Present(double runnerZ) {
    const double grown = grownFrom ? SmoothStep(0, 1, (Time::now() - *grownFrom) / kGrowTime) : 1;
    const double behind = runnerZ - node().position().z;
    // Full size up to 4 units behind the runner and gone at 18. At 11 behind, (11 - 4) / 14 is
    // 0.5, which gives half size. Ahead of him the fraction is negative and the share stays 1.
    const double passed = SmoothStep(1, 0, (behind - kShrinkFrom) / (kGoneAt - kShrinkFrom));
    const double leaving = shrinkingFrom ? SmoothStep(1, 0, (Time::now() - *shrinkingFrom) / kShrinkAwayTime) : 1;
    // Taking the minimum lets a pickup that is still growing shrink without a jump back to full
    // size.
    SetPresence(std::min({grown, passed, leaving}));
}

void PickupRotate::ShrinkAway() { shrinkingFrom = Time::now(); }

void PickupRotate::SetPresence(double share) {
    // Stores the new share and skips the scale writes when nothing changed, the usual case for a
    // pickup at full size.
    if (share == std::exchange(presence, share)) return;
    target->setLocalScale(targetScale * share);
    if (glow) glow->setLocalScale(glowScale * share);
}
