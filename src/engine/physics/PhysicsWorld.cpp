/*
 * Keeps enabled colliders findable by position and tells sensors what they began or ceased to
 * touch. A changed collider is marked stale, and the next query or contact pass recomputes its
 * shape and files it anew. Sensors skip that route: they are in no bucket, and their shapes are
 * read afresh in the contact pass. That pass gathers the contacts of all sensors, sorts them and
 * then calls the hooks, with tickets to notice a collider that was disabled in between.
 */
#include "engine/physics/PhysicsWorld.h"

#include <glm/common.hpp>

#include "engine/core/ClassWide.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

/// A sensor that gets further than this in a frame was put there, and meets nothing on the way.
constexpr double kLongestTravel = 80;

// Both references are tested again before each hook, since an earlier hook may have destroyed what
// they point to.
void Notify(Collider& receiver, Ref<Collider> other, bool entering) {
    const auto hook = entering ? &Component::TriggerEntered : &Component::TriggerExited;
    for (const Ref<Component>& listed : receiver.node().GetAll<Component>()) {
        Component* component = listed.get();
        if (component && other) component->Guarded([&] { (component->*hook)(*other); });
    }
}

}  // namespace

PhysicsWorld& PhysicsWorld::Instance() { return ProcessInstance<PhysicsWorld>(); }

void PhysicsWorld::Add(Collider& collider, bool sensor) {
    if (freeEntries.empty()) {
        freeEntries.push_back(static_cast<int>(entries.size()));
        entries.emplace_back();
    }
    collider.entry = freeEntries.back();
    freeEntries.pop_back();
    // Serials start at 1, so no ticket matches an emptied entry, whose serial is 0, or a later
    // user of the same index.
    entries[collider.entry] = {.collider = &collider, .serial = ++serials, .sensor = sensor};
    if (sensor) sensors.push_back({TicketOf(collider)});
    MarkStale(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    const int index = std::exchange(collider.entry, -1);
    if (index < 0) return;
    // The default slabs form an empty range, so this takes the index out of its buckets and adds
    // it to none.
    Refile(index, {});
    // This also clears the stale flag. The index may still wait in the stale list, where the
    // refresh will pass over it.
    entries[index] = {};
    freeEntries.push_back(index);
}

void PhysicsWorld::MarkStale(Collider& collider) {
    Entry& entry = entries[collider.entry];
    if (!entry.sensor && !std::exchange(entry.stale, true)) staleEntries.push_back(collider.entry);
}

// Slabs are 64 long: z from -10 to 70 gives slabs -1 to 1. The clamp keeps infinite bounds within
// an int, and the cap of 256 slabs keeps a range from coming round to the same bucket twice.
PhysicsWorld::Slabs PhysicsWorld::SlabsOf(const Bounds& bounds) {
    constexpr double kFurthest = 1e9;
    const auto slabAt = [](double z) { return FloorToInt(Clamp(z / kSlabLength, -kFurthest, kFurthest)); };
    const int first = slabAt(bounds.min.z);
    return {first, std::min(slabAt(bounds.max.z), first + kBucketCount - 1)};
}

void PhysicsWorld::Refile(int index, Slabs slabs) {
    const Slabs old = std::exchange(entries[index].slabs, slabs);
    if (old == slabs) return;
    for (int slab = old.first; slab <= old.last; ++slab) std::erase(Bucket(slab), index);
    for (int slab = slabs.first; slab <= slabs.last; ++slab) Bucket(slab).push_back(index);
}

void PhysicsWorld::Refresh() {
    for (const int index : staleEntries) {
        Entry& entry = entries[index];
        // An index can be listed twice if its entry was freed and reused before the refresh. The
        // first visit clears the flag and the second does nothing.
        if (!std::exchange(entry.stale, false)) continue;
        entry.shape = entry.collider->shape();
        entry.bounds = BoundsOf(entry.shape);
        Refile(index, SlabsOf(entry.bounds));
    }
    staleEntries.clear();
}

Collider* PhysicsWorld::Redeem(Ticket ticket) const {
    return entries[ticket.index].serial == ticket.serial ? entries[ticket.index].collider : nullptr;
}

void PhysicsWorld::DeliverContacts() {
    Refresh();
    // Lapsed sensors must go first, because the search below dereferences their colliders
    // unchecked.
    std::erase_if(sensors, [this](const Sensor& sensor) { return !Redeem(sensor.ticket); });
    contacts.clear();
    for (Sensor& sensor : sensors) FindContacts(sensor);
    // False sorts before true, so exits come before enters. The serials settle equal times in a
    // fixed order.
    std::ranges::sort(contacts, {}, [](const Contact& contact) {
        return std::tuple(contact.entering, contact.time, contact.other.serial, contact.sensor.serial);
    });
    // Hooks may enable or disable colliders, so they run after the loops over sensors and entries
    // are done.
    for (const Contact& contact : contacts) Deliver(contact);
}

void PhysicsWorld::FindContacts(Sensor& sensor) {
    const Collider& collider = *Redeem(sensor.ticket);
    const Vec3 position = collider.node().position();
    // A sensor without a last position gets no travel, and is tested where it stands.
    Vec3 travel = position - std::exchange(sensor.lastPosition, position).value_or(position);
    // Written as a negation so that a travel that is not a number also becomes zero.
    if (!(glm::length(travel) <= kLongestTravel)) travel = kZero;

    const auto* controller = dynamic_cast<const CharacterController*>(&collider);
    // The last position is already updated, so switching detection back on doesn't sweep the way
    // covered meanwhile. Clearing the list raises no exits.
    if (controller && !controller->detectCollisions()) return sensor.touching.clear();

    const Shape end = collider.shape();
    const Shape start = Shifted(end, -travel);
    const std::size_t touchedBefore = sensor.touching.size();
    Bounds swept = BoundsOf(end);
    // Stretches the bounds back over the way covered: with a travel of 5 along z, an end at 10 to
    // 12 becomes 5 to 12.
    swept = {swept.min - glm::max(travel, kZero), swept.max - glm::min(travel, kZero)};
    ForEachNear(swept, [&](Collider& other, const Shape& shape) {
        const Ticket ticket = TicketOf(other);
        if (!(collider.isTrigger() || other.isTrigger()) || std::ranges::count(sensor.touching, ticket) > 0) return;
        if (const std::optional<double> time = FirstTouch(start, travel, shape)) {
            contacts.push_back({*time, sensor.ticket, ticket, true});
            sensor.touching.push_back(ticket);
        }
    });

    // What was passed clean through stays listed, and so gets its exit in the next frame.
    for (std::size_t i = touchedBefore; i-- > 0;) {
        // Going backwards, an erase shifts just the tickets already checked and those added in
        // this pass.
        const Ticket ticket = sensor.touching[i];
        // No motion asks whether they touch at the end position. A lapsed ticket is dropped too,
        // and its exit is discarded on delivery.
        if (Redeem(ticket) && FirstTouch(end, kZero, entries[ticket.index].shape)) continue;
        contacts.push_back({0, sensor.ticket, ticket, false});
        sensor.touching.erase(sensor.touching.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void PhysicsWorld::Deliver(const Contact& contact) {
    // Redeemed once more, since hooks of earlier contacts may have disabled either side.
    const Ref<Collider> sensor = Redeem(contact.sensor);
    const Ref<Collider> other = Redeem(contact.other);
    if (!sensor || !other) return;
    Notify(*sensor, other, contact.entering);
    if (other) Notify(*other, sensor, contact.entering);
}

}  // namespace engine
