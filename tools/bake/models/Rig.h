#pragma once

#include "bake/common/Yaml.h"

namespace bake {

/// A tree of bones, none of them turned at rest. A parent comes before its children.
struct Rig {
    struct Bone {
        std::string name;
        int parent;  ///< -1 at the top.
        engine::Vec3 localPosition;
        engine::Vec3 modelPosition;
        engine::Vec3 restScale;  ///< In clips only: zero hides a prop until a pose calls for it.
    };

    /// The descendants of a node template.
    static Rig Read(const Yaml& tree);

    /// The bone's index, or -1.
    int Find(std::string_view name) const;

    std::vector<Bone> bones;
};

/// The name of the twin on the other side: "leftHand" for "rightHand". Any other name is its own twin.
std::string MirroredName(const std::string& name);

}  // namespace bake
