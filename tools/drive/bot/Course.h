#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace drive {

/// Something to run on: flat, or rising or falling along z.
struct Floor {
    engine::Bounds extent;
    double nearHeight = 0;
    double farHeight = 0;

    bool sloped() const { return std::abs(farHeight - nearHeight) > 0.1; }
    double HeightAt(double z) const {
        return engine::Lerp(nearHeight, farHeight, engine::InverseLerp(extent.min.z, extent.max.z, z));
    }
};

/// Something not to touch. The top of a long solid one, such as a train, is a floor as well.
struct Block {
    engine::Bounds extent;
    bool walkable = false;
};

struct Prize {
    engine::Vec3 position;
    double worth = 0;
};

/// A stretch of track as a player sees it.
struct Course {
    std::vector<Floor> floors;
    std::vector<Block> blocks;
    std::vector<engine::Bounds> noJumping;
    std::vector<Prize> prizes;

    /// What the scene holds between two distances along the track.
    static Course Between(double nearZ, double farZ);
    /// The part of this course between two distances.
    Course Slice(double nearZ, double farZ) const;
};

}  // namespace drive
