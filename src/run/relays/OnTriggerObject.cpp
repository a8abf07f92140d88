/*
 * Registers two trigger components: one raises its contacts as events, the other logs both node
 * names on entry.
 */
#include "run/relays/OnTriggerObject.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Type.h"

using namespace engine;

ENGINE_COMPONENT(OnTriggerObject);
ENGINE_COMPONENT(OnTrigger);

Collider& OnTriggerObject::collider() const { return *node().Get<Collider>(); }

void OnTrigger::TriggerEntered(Collider& other) { Log::Info("{} __{}", node().name(), other.node().name()); }
