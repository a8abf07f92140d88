/*
 * Mixes samples into one slot for each node property and writes the result to the nodes. For each
 * layer from the highest down, `Add` is called for its clips and then `EndLayer`; `Apply` ends the
 * round and resets the slots for the next.
 */
#include "engine/animation/Pose.h"

#include <utility>

#include "engine/scene/Node.h"

namespace engine {
namespace {

using Property = AnimationClip::Property;

glm::dvec4 ValueOf(const Node& node, Property property) {
    if (property != Property::Rotation)
        return {property == Property::Scale ? node.localScale() : node.localPosition(), 0};
    const Quat rotation = node.localRotation();
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

}  // namespace

int Pose::Target(Node& node, Property property) {
    for (int i = 0; i < std::ssize(slots); ++i) {
        if (slots[i].node.get() == &node && slots[i].property == property) return i;
    }
    // Slots are only ever appended, so an index once given out stays valid and `ClipState` can
    // keep it.
    slots.push_back({node, property, ValueOf(node, property)});
    return static_cast<int>(slots.size()) - 1;
}

void Pose::Add(int target, glm::dvec4 value, double weight) {
    Slot& slot = slots[target];
    // If higher layers took 0.75, a clip of weight 1 adds only 0.25. The claim is noted apart
    // until `EndLayer`, so that clips of one layer do not shrink each other.
    slot.Accumulate(value, weight * slot.unclaimed);
    slot.claimedByLayer += weight;
    slot.keyed = true;
}

void Pose::EndLayer() {
    for (Slot& slot : slots) slot.unclaimed *= std::max(1 - std::exchange(slot.claimedByLayer, 0), 0.0);
}

void Pose::Apply() {
    for (Slot& slot : slots) {
        // What the last clip keyed and this one does not goes back to rest once, and is then left to the game.
        if (slot.node && (slot.keyed || slot.wasKeyed)) {
            // A slot that was not keyed this time has sum 0 and unclaimed 1, and so gets exactly
            // its rest value.
            slot.Accumulate(slot.rest, slot.unclaimed);
            slot.Write();
        }
        slot.wasKeyed = std::exchange(slot.keyed, false);
        slot.sum = glm::dvec4{0};
        slot.unclaimed = 1;
    }
}

void Pose::Slot::Accumulate(glm::dvec4 value, double weight) {
    // A quaternion and its negative are the same rotation; without the flip, two such samples
    // would cancel out.
    const bool longWayRound = property == Property::Rotation && glm::dot(sum, value) < 0;
    sum += value * (longWayRound ? -weight : weight);
}

void Pose::Slot::Write() const {
    switch (property) {
        case Property::Position: return node->setLocalPosition(Vec3{sum});
        case Property::Scale: return node->setLocalScale(Vec3{sum});
        case Property::Rotation: return node->setLocalRotation(glm::normalize(Quat{sum.w, sum.x, sum.y, sum.z}));
    }
}

}  // namespace engine
