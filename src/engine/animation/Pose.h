#pragma once

#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"

namespace engine {

class Node;

/// The weighted sum of clips' samples, for each node property that a clip of one player has keyed.
class Pose {
public:
    /// The place of that property in the pose. Its value when first asked for is its rest value.
    int Target(Node& node, AnimationClip::Property property);

    /// Layers are added from the highest down; within one, the weights sum to at most 1.
    void Add(int target, glm::dvec4 value, double weight);
    void EndLayer();
    /// Writes the sum to the nodes. Weight that no clip took goes to the rest value.
    void Apply();

private:
    struct Slot {
        void Accumulate(glm::dvec4 value, double weight);
        void Write() const;

        Ref<Node> node;
        AnimationClip::Property property;
        glm::dvec4 rest;
        glm::dvec4 sum{0};
        double unclaimed = 1;
        double claimedByLayer = 0;
        bool keyed = false;
        bool wasKeyed = false;
    };

    std::vector<Slot> slots;
};

}  // namespace engine
