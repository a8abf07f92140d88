#pragma once

#include "bake/models/Catalogue.h"

namespace bake {

/// How one node departs from its rest. Rotations stay Euler degrees until they are sampled, so a spin may pass 360.
struct Stance {
    engine::Vec3 position = engine::kZero;
    engine::Vec3 rotation = engine::kZero;
    engine::Vec3 scale = engine::kOne;

    Stance Mirrored() const;
};

/// Stances by node name; a node that is not named is at rest.
struct Pose {
    /// Lays an entry's `use` poses and then its own `pose` over this one, and mirrors the result if it says so.
    void Apply(const Yaml& entry, const Catalogue& poses, int depth = 0);
    Pose Mirrored() const;
    Stance Of(const std::string& node) const;

    std::map<std::string, Stance> stances;
};

}  // namespace bake
