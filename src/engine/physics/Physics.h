#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

struct RayHit {
    Ref<Collider> collider;
    Vec3 point = kZero;
    double distance = 0;
};

/// Questions about the enabled colliders. None of them sees a sensor.
class Physics {
public:
    /// The first solid straight below `origin`.
    static std::optional<RayHit> RayDown(Vec3 origin, double maxDistance = std::numeric_limits<double>::infinity());
    /// The colliders, triggers too, whose bounds overlap the region.
    static std::vector<Ref<Collider>> Overlapping(const Bounds& region);
};

}  // namespace engine
