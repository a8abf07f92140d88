/*
 * Turns the box colliders on a stretch of track into what the planner reasons about: floors to
 * stand on, blocks to avoid, zones without jumping, and prizes. Between asks the physics for the
 * stretch and See sorts the boxes one by one; Slice then cuts a shorter stretch out of the result
 * without asking the physics again.
 */
#include "drive/bot/Course.h"

#include <algorithm>
#include <iterator>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"
#include "run/Layers.h"
#include "world/pickups/Coin.h"

namespace drive {
namespace {

using namespace engine;

// The corners bound the search across and in height; Between adds the near and far z.
constexpr Vec3 kLowCorner{-30, -100, 0};
constexpr Vec3 kHighCorner{30, 150, 0};
constexpr double kShortestWalkable = 50;
constexpr double kCoinWorth = 1;
constexpr double kPrizeWorth = 20;

/// The top of a box.
Floor FloorOf(const BoxCollider& box) {
    // Worked out in the box's own space and then taken to the world, so a tilted box gives a
    // sloping floor with different heights at its two ends.
    const Vec3 top = box.center() + kUp * box.size().y / 2.0;
    const Vec3 nearEnd = box.node().ToWorld(top - kForward * box.size().z / 2.0);
    const Vec3 farEnd = box.node().ToWorld(top + kForward * box.size().z / 2.0);
    Bounds extent = box.bounds();
    // The bounds of a tilted box reach beyond its top face, so the floor's z range is taken from
    // the ends of the face itself.
    extent.min.z = nearEnd.z;
    extent.max.z = farEnd.z;
    return {extent, nearEnd.y, farEnd.y};
}

/// Such a block is out of sight, and the planner shuns a ramp's sides anyway.
bool IsUnderRamp(const Node& node) { return node.name() == "RampSide" || node.name() == "Plinth"; }

void See(Course& course, const BoxCollider& box) {
    const Node& node = box.node();
    const Bounds extent = box.bounds();
    // The order of these tests matters: a pickup is dealt with first whatever its tag or layer,
    // and one that can't be picked up is dropped rather than taken for an obstacle.
    if (const Ref<IPickup> pickup = node.Get<IPickup>()) {
        if (pickup->canPickup) course.prizes.push_back({node.position(), pickup.As<Coin>() ? kCoinWorth : kPrizeWorth});
    } else if (node.tag() == "Underpass") {
        course.noJumping.push_back(extent);
    } else if (node.layer() == Layers::Instance().Default) {
        if (!box.isTrigger()) course.floors.push_back(FloorOf(box));
        if (node.name() == "Deck") course.blocks.push_back({extent, true});  // A platform is a wall from the side.
    } else if (!IsUnderRamp(node)) {
        // A solid box 60 long becomes both a block and a floor, as the runner can hit its front or
        // run along its top. One 40 long is just a block.
        const bool walkable = !box.isTrigger() && extent.size().z >= kShortestWalkable;
        course.blocks.push_back({extent, walkable});
        if (walkable) course.floors.push_back(FloorOf(box));
    }
}

}  // namespace

Course Course::Between(double nearZ, double farZ) {
    Course course;
    for (const Ref<Collider>& collider :
         Physics::Overlapping({kLowCorner + kForward * nearZ, kHighCorner + kForward * farZ})) {
        // Colliders of other shapes are passed over.
        if (const Ref<BoxCollider> box = collider.As<BoxCollider>()) See(course, *box);
    }
    return course;
}

// Extents that merely touch the range are kept, and kept whole. For 100 to 200, a block from 90 to
// 110 stays uncut, while a prize at 90 is left out.
Course Course::Slice(double nearZ, double farZ) const {
    const auto reaches = [=](const Bounds& extent) { return extent.max.z >= nearZ && extent.min.z <= farZ; };
    const auto lies = [=](const Vec3& point) { return point.z >= nearZ && point.z <= farZ; };
    Course slice;
    std::ranges::copy_if(floors, std::back_inserter(slice.floors), reaches, &Floor::extent);
    std::ranges::copy_if(blocks, std::back_inserter(slice.blocks), reaches, &Block::extent);
    std::ranges::copy_if(noJumping, std::back_inserter(slice.noJumping), reaches);
    std::ranges::copy_if(prizes, std::back_inserter(slice.prizes), lies, &Prize::position);
    return slice;
}

}  // namespace drive
