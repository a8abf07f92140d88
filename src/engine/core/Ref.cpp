/*
 * Gives each object a slot and that slot's current generation. Raising the generation makes all
 * copies of the old id read as dead, even after the slot is reused.
 */
#include "engine/core/Ref.h"

#include "engine/core/Error.h"

namespace engine {

Object::Object() {
    if (ObjectId::freeSlots.empty()) {
        ObjectId::freeSlots.push_back(static_cast<std::uint32_t>(ObjectId::generations.size()));
        // Starts at 1 because generation 0 marks an empty id.
        ObjectId::generations.push_back(1);
    }
    identity.slot = ObjectId::freeSlots.back();
    identity.generation = ObjectId::generations[identity.slot];
    ObjectId::freeSlots.pop_back();
}

Object::~Object() { Expire(); }

void Object::Expire() {
    // The destructor also runs after an early `Expire`, and must not free the slot twice.
    if (!alive()) return;
    ++ObjectId::generations[identity.slot];
    ObjectId::freeSlots.push_back(identity.slot);
}

void ThrowEmptyRef() { throw Error("An empty reference was used"); }

}  // namespace engine
