/*
 * Ties each content component to its node's hook on creation, so that raising the hook's events
 * reaches the component's overrides.
 */
#include "world/track/TrackObject.h"

#include "engine/scene/Type.h"

using namespace engine;

ENGINE_COMPONENT(TrackObject);

void TrackContent::Created() {
    TrackObject& hook = *node().GetOrAdd<TrackObject>();
    hook.OnActivate.Subscribe(this, &TrackContent::OnActivate);
    hook.OnDeactivate.Subscribe(this, &TrackContent::OnDeactivate);
}
