/*
 * Copies the x and y of the character node to its own node at each step and keeps its own z.
 */
#include "run/guard/GuardSwitchLane.h"

#include "engine/scene/Type.h"

using namespace engine;

ENGINE_COMPONENT(GuardSwitchLane);

void GuardSwitchLane::Describe(Type<GuardSwitchLane>& type) { type.Field("character", &GuardSwitchLane::character); }

void GuardSwitchLane::Step() {
    const Vec3 target = character->position();
    node().setPosition({target.x, target.y, node().position().z});
}
