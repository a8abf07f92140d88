/*
 * Offers two independent queues, one that enables colliders and one that disables them, with
 * counters to follow their progress. Order is kept within a queue, not between the two.
 */
#pragma once

#include <deque>

#include "engine/scene/Component.h"

/// Switches colliders on and off, a few a frame.
class ColliderQueues final : public engine::Component {
public:
    static void Describe(engine::Type<ColliderQueues>& type);

    void Activate(engine::Ref<engine::Collider> collider) { Enqueue(activation, collider); }
    void Deactivate(engine::Ref<engine::Collider> collider) { Enqueue(deactivation, collider); }
    /// Does all that is waiting at once.
    void Flush();

    // For either queue, requested minus done is the number still waiting, as each entry raises one
    // count on joining and the other on leaving.
    int activated() const { return activation.done; }
    int activatedQueued() const { return activation.requested; }
    int deactivated() const { return deactivation.done; }
    int deactivatedQueued() const { return deactivation.requested; }

private:
    struct Queue {
        void Serve(std::size_t most);

        // Fixed for each queue by the initialisers below.
        bool enables;
        std::deque<engine::Ref<engine::Collider>> waiting;
        int requested = 0;
        int done = 0;
    };

    void Enqueue(Queue& queue, engine::Ref<engine::Collider> collider);
    engine::Routine ServeInBatches(Queue* queue);

    int dequeueBatchSize = 5;
    Queue activation{.enables = true};
    Queue deactivation{.enables = false};
};
