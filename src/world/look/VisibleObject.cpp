/*
 * Registers a component that passes visibility changes on as an event.
 */
#include "world/look/VisibleObject.h"

#include "engine/scene/Type.h"

ENGINE_COMPONENT(VisibleObject);
