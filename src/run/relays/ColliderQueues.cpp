/*
 * Spreads the switching of colliders over frames, with one routine serving a queue in batches
 * until it is empty.
 */
#include "run/relays/ColliderQueues.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Type.h"

using namespace engine;

ENGINE_COMPONENT(ColliderQueues);

void ColliderQueues::Describe(Type<ColliderQueues>& type) {
    type.Field("dequeueBatchSize", &ColliderQueues::dequeueBatchSize).Message("Flush", &ColliderQueues::Flush);
}

void ColliderQueues::Flush() {
    for (Queue* queue : {&activation, &deactivation}) queue->Serve(queue->waiting.size());
}

void ColliderQueues::Enqueue(Queue& queue, Ref<Collider> collider) {
    queue.waiting.push_back(collider);
    ++queue.requested;
    // Only the first entry starts a routine; later ones join the queue it is already serving.
    if (queue.waiting.size() == 1) StartRoutine(ServeInBatches(&queue));
}

Routine ColliderQueues::ServeInBatches(Queue* queue) {
    while (true) {
        // With 12 waiting and a batch of 5, three rounds serve 5, 5 and 2.
        queue->Serve(dequeueBatchSize);
        if (queue->waiting.empty()) co_return;
        co_await NextFrame{};
    }
}

void ColliderQueues::Queue::Serve(std::size_t most) {
    // A collider destroyed while waiting is skipped but still counted as done.
    for (; most > 0 && !waiting.empty(); --most, ++done) {
        const Ref<Collider> collider = waiting.front();
        waiting.pop_front();
        if (collider) collider->SetEnabled(enables);
    }
}
