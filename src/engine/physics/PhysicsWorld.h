#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// The enabled colliders, filed by z since the world is long and thin, and the contacts of the sensors among them.
class PhysicsWorld {
public:
    static PhysicsWorld& Instance();

    void Add(Collider& collider, bool sensor);
    void Remove(Collider& collider);
    void MarkStale(Collider& collider);

    /// Visits each collider, sensors apart, whose bounds overlap the region. `visit` must not change the world.
    template <class Visit>
    void ForEachNear(const Bounds& region, Visit&& visit) {
        Refresh();
        ++query;
        const Slabs slabs = SlabsOf(region);
        for (int slab = slabs.first; slab <= slabs.last; ++slab) {
            for (const int index : Bucket(slab)) {
                Entry& entry = entries[index];
                if (std::exchange(entry.lastQuery, query) == query || !entry.bounds.Overlaps(region)) continue;
                visit(*entry.collider, entry.shape);
            }
        }
    }

    /// Sweeps each sensor from where it was a frame ago, then delivers the exits and the enters in travel order.
    void DeliverContacts();

private:
    static constexpr double kSlabLength = 64;
    static constexpr int kBucketCount = 256;

    struct Slabs {
        int first = 0;
        int last = -1;
        bool operator==(const Slabs&) const = default;
    };

    struct Entry {
        Collider* collider = nullptr;
        Bounds bounds;
        std::uint64_t lastQuery = 0;
        std::uint64_t serial = 0;  // New with each enabling.
        Slabs slabs;
        bool stale = false;
        bool sensor = false;
        Shape shape;
    };

    /// An entry as it was enabled once; it lapses when the collider is disabled.
    struct Ticket {
        int index = 0;
        std::uint64_t serial = 0;
        bool operator==(const Ticket&) const = default;
    };

    struct Sensor {
        Ticket ticket;
        std::optional<Vec3> lastPosition;
        std::vector<Ticket> touching;
    };

    struct Contact {
        double time;
        Ticket sensor;
        Ticket other;
        bool entering;
    };

    static Slabs SlabsOf(const Bounds& bounds);
    std::vector<int>& Bucket(int slab) { return buckets[static_cast<unsigned>(slab) % kBucketCount]; }
    void Refile(int index, Slabs slabs);
    void Refresh();

    Ticket TicketOf(const Collider& collider) const { return {collider.entry, entries[collider.entry].serial}; }
    Collider* Redeem(Ticket ticket) const;
    void FindContacts(Sensor& sensor);
    void Deliver(const Contact& contact);

    std::vector<Entry> entries;
    std::vector<int> freeEntries;
    std::vector<int> staleEntries;
    std::array<std::vector<int>, kBucketCount> buckets;
    std::vector<Sensor> sensors;
    std::vector<Contact> contacts;
    std::uint64_t query = 0;
    std::uint64_t serials = 0;
};

}  // namespace engine
