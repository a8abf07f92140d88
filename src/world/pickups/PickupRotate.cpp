#include "world/pickups/PickupRotate.h"

#include "engine/scene/Time.h"
#include "engine/scene/Type.h"
#include "world/coins/CoinPool.h"
#include "world/look/VisibleObject.h"
#include "world/track/TrackObject.h"

using namespace engine;

ENGINE_COMPONENT(PickupRotate);

void PickupRotate::Describe(Type<PickupRotate>& type) {
    type.Field("target", &PickupRotate::target)
        .Field("speed", &PickupRotate::speed)
        .Field("rotatePhase", &PickupRotate::rotatePhase);
}

void PickupRotate::Created() {
    if (const Ref<TrackObject> hook = node().Get<TrackObject>())
        hook->OnActivate.Subscribe(this, &PickupRotate::OnActivate);
    if (const Ref<VisibleObject> sight = node().GetInChildren<VisibleObject>()) {
        sight->OnVisibleChange.Subscribe(this, &PickupRotate::SetEnabled);
    }
    SetEnabled(false);
}

void PickupRotate::OnActivate() {
    z = node().position().z;
    SetEnabled(true);
}

void PickupRotate::Enabled() {
    if (const Ref<CoinPool> pool = CoinPool::Instance()) pool->ActiveRotatingPickups().emplace_back(this);
}

void PickupRotate::Disabled() {
    const auto isThisOrGone = [this](const Ref<PickupRotate>& rotator) { return !rotator || rotator.get() == this; };
    if (const Ref<CoinPool> pool = CoinPool::Instance()) std::erase_if(pool->ActiveRotatingPickups(), isThisOrGone);
}

void PickupRotate::PhasedRotate() { target->setLocalRotation(AngleAxis(Time::now() * speed + z * rotatePhase, kUp)); }
