/*
 * Finds the runner's next swipe by playing the choices forward, one turn at a time. In each round
 * FindWay has Branch copy every Way, let it wait or swipe, and play it through a Turn, which moves
 * the body frame by frame, rejects a hit and scores near misses and prizes. KeepBestOfEachKind
 * then merges ways that have grown alike, since each turn could otherwise multiply them by five.
 * All ways cover the same distance per turn, so one Turn with one slice of the course serves them
 * all.
 */
#include "drive/bot/Planner.h"

#include <algorithm>

#include <tuple>

#include "engine/scene/Time.h"

namespace drive {
namespace {

using namespace engine;

constexpr double kFrameTime = Time::kStep;
constexpr double kGravity = 200;
constexpr double kRollDropSpeed = 89;

// The runner's shape, from his feet.
constexpr double kRadius = 2.5;
constexpr double kStandingHeight = 12.5;
constexpr double kRollingHeight = 6.5;
constexpr double kKneeHeight = 1.5;
constexpr double kHighestStep = 3;

// A roll is trusted for less than it lasts, and a new one is not tried until it is surely over.
constexpr int kFramesLowInRoll = 32;
constexpr int kFramesBetweenRolls = 48;
constexpr double kComfortSeconds = 0.1;
constexpr double kSwipeCost = 0.7;

/// One way of playing the turns so far.
struct Way {
    Body body;
    std::optional<SwipeDir> firstSwipe;
    int closeCalls = 0;
    double gain = 0;

    // Fewer close calls win outright and gain only breaks a tie: 0 calls with gain 1 beats 1 call
    // with gain 50.
    bool IsBetterThan(const Way& other) const {
        return std::tuple(-closeCalls, gain) > std::tuple(-other.closeCalls, other.gain);
    }

    /// Ways with the same key have the same future, so only the best of them is followed.
    auto Key() const {
        // Rounding puts near states together: x of 9 and 11 both give 2. Distance is left out
        // because ways of one turn share it, and roll ages from kFramesBetweenRolls up count as
        // one, since a new roll is allowed from there on.
        return std::tuple(body.lane, RoundToInt(body.position.x / 5), RoundToInt(body.position.y / 2),
                          RoundToInt(body.verticalSpeed / 15),
                          std::min(body.framesSinceRoll, kFramesBetweenRolls) / kFramesPerTurn, body.rolling,
                          body.restingTurns);
    }
};

// Compares x and z only, so the point may be at any height, even below the extent. `reach` widens
// it sideways but not along the track.
bool IsAbove(const Bounds& extent, Vec3 point, double reach) {
    return point.x > extent.min.x - reach && point.x < extent.max.x + reach && point.z >= extent.min.z &&
           point.z <= extent.max.z;
}

Bounds ShapeOf(const Body& body) {
    const double height = body.rolling ? kRollingHeight : kStandingHeight;
    return {body.position + Vec3{-kRadius, kKneeHeight, -kRadius}, body.position + Vec3{kRadius, height, kRadius}};
}

/// Plays one turn over the few things that are near enough to matter in it.
class Turn {
public:
    Turn(const Course& course, const Abilities& abilities, double z)
        : abilities(abilities),
          margin(abilities.speed * kComfortSeconds),
          near(course.Slice(z - margin - kRadius,
                            z + abilities.speed * kFrameTime * kFramesPerTurn + margin + kRadius)) {}

    /// False when the swipe would do nothing, or harm.
    bool Swipe(Body& body, SwipeDir swipe) const {
        if (body.restingTurns > 0) return false;
        // Set to 3 here and counted down at the end of this same turn, so the next swipe can come
        // three turns later. The body is changed even if the swipe then fails, so the caller must
        // drop it.
        body.restingTurns = kTurnsBetweenSwipes;
        body.rolling = swipe == SwipeDir::Down;
        switch (swipe) {
            case SwipeDir::Left: return Steer(body, -1);
            case SwipeDir::Right: return Steer(body, 1);
            case SwipeDir::Up: return Jump(body);
            default: return Roll(body);
        }
    }

    /// False when the runner hits something.
    bool Play(Way& way) const {
        for (int frame = 0; frame < kFramesPerTurn; ++frame) {
            const double lastZ = way.body.position.z;
            if (!Move(way.body) || !Dodge(way)) return false;
            Collect(way, lastZ);
        }
        way.body.restingTurns = std::max(way.body.restingTurns - 1, 0);
        return true;
    }

private:
    static bool Steer(Body& body, int direction) {
        body.lane += direction;
        return std::abs(body.lane) <= 1;
    }

    bool Jump(Body& body) const {
        const auto forbids = [&](const Bounds& zone) { return IsAbove(zone, body.position, 0); };
        if (abilities.flying || !body.grounded || std::ranges::any_of(near.noJumping, forbids)) return false;
        // The take-off speed that peaks at jumpHeight: for a height of 20, sqrt(2 * 20 * 200) is
        // about 89.4.
        body.verticalSpeed = std::sqrt(2 * abilities.jumpHeight * kGravity);
        body.grounded = false;
        return true;
    }

    bool Roll(Body& body) const {
        if (abilities.flying || body.framesSinceRoll < kFramesBetweenRolls) return false;
        body.framesSinceRoll = 0;
        body.verticalSpeed = -kRollDropSpeed;
        return true;
    }

    bool Move(Body& body) const {
        const double stride = abilities.speed * kFrameTime;
        body.position.z += stride;
        // A lane change takes laneChangeLength of track at any speed: with 30, he moves 20
        // sideways over 30 forward.
        body.position.x =
            MoveTowards(body.position.x, body.lane * kLaneWidth, stride * kLaneWidth / abilities.laneChangeLength);
        if (++body.framesSinceRoll >= kFramesLowInRoll) body.rolling = false;
        return abilities.flying || Fall(body);
    }

    /// False when he meets a ramp from its side, where it is a wall.
    bool Fall(Body& body) const {
        const double lastY = body.position.y;
        body.verticalSpeed -= kGravity * kFrameTime;
        body.position.y += body.verticalSpeed * kFrameTime;
        body.grounded = body.onSlope = false;
        for (const Floor& floor : near.floors) {
            if (!IsAbove(floor.extent, body.position, kRadius)) continue;
            const double height = floor.HeightAt(body.position.z);
            // Measured from the height before this frame's fall. From 10, a floor at 12 can carry
            // him, while one at 13.5 is out of reach: a flat one is then ignored and a ramp ends
            // the way.
            if (height > lastY + kHighestStep) {
                if (floor.sloped()) return false;
            } else if (height >= body.position.y) {
                // Raising him makes lower floors later in the list fail the test above, so he ends
                // on the highest one within reach.
                body.position.y = height;
                body.verticalSpeed = std::max(body.verticalSpeed, 0.0);
                body.grounded = body.verticalSpeed == 0;
                body.onSlope = floor.sloped();
            }
        }
        return true;
    }

    bool Dodge(Way& way) const {
        const Body& body = way.body;
        const Bounds shape = ShapeOf(body);
        way.closeCalls += std::ranges::any_of(near.floors, [&](const Floor& floor) { return Grazes(body, floor); });
        for (const Block& block : near.blocks) {
            // A ramp leads safely onto what it leans on, and a roof safely off its own end.
            if (block.walkable && body.onSlope && IsAbove(Widened(block.extent, margin + kRadius, 0), body.position, 0))
                continue;
            if (block.extent.Overlaps(shape)) return false;
            // Airborne behind a walkable block, he may have just run off its roof, so only its
            // front keeps the margin.
            const double behind = block.walkable && !body.grounded ? 0 : margin;
            if (Widened(block.extent, margin, behind).Overlaps(shape)) ++way.closeCalls;
        }
        return true;
    }

    /// Whether he is crossing the side of a ramp, or about to.
    bool Grazes(const Body& body, const Floor& floor) const {
        const Vec3 feet = body.position;
        // Negative inside the ramp's sides, positive outside. With a half width of 10, feet 12
        // from the centre give 2, which is within the radius and grazes.
        const double toEdge = std::abs(feet.x - floor.extent.center().x) - floor.extent.extents().x;
        return floor.sloped() && std::abs(toEdge) < kRadius && feet.y < floor.HeightAt(feet.z) + kHighestStep &&
               IsAbove(Widened(floor.extent, margin, 0), feet, kRadius);
    }

    void Collect(Way& way, double lastZ) const {
        const Vec3 feet = way.body.position;
        for (const Prize& prize : near.prizes) {
            const Vec3 offset = prize.position - feet;
            // Open at lastZ and closed at the feet, so consecutive frames never count a prize
            // twice.
            if (prize.position.z > lastZ && offset.z <= 0 && std::abs(offset.x) < 5 && std::abs(offset.y) < 7)
                way.gain += prize.worth;
        }
    }

    static Bounds Widened(Bounds extent, double before, double behind) {
        extent.min.z -= before;
        extent.max.z += behind;
        return extent;
    }

    Abilities abilities;
    // Must stay declared before `near`, whose initializer uses it.
    double margin;
    Course near;
};

void KeepBestOfEachKind(std::vector<Way>& ways) {
    using Key = decltype(Way{}.Key());
    std::vector<std::pair<Key, const Way*>> sorted;
    sorted.reserve(ways.size());
    for (const Way& way : ways) sorted.emplace_back(way.Key(), &way);
    // Equal keys sort by address, so a tie keeps the earlier way. The pointers lead into `ways`,
    // which must stay untouched until `kept` is complete.
    std::ranges::sort(sorted);
    std::vector<Way> kept;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const Way& way = *sorted[i].second;
        if (i == 0 || sorted[i].first != sorted[i - 1].first) {
            kept.push_back(way);
        } else if (way.IsBetterThan(kept.back())) {
            kept.back() = way;
        }
    }
    ways = std::move(kept);
}

std::vector<Way> Branch(const std::vector<Way>& ways, const Turn& turn, bool first) {
    std::vector<Way> next;
    for (const Way& way : ways) {
        if (Way waiting = way; turn.Play(waiting)) next.push_back(waiting);
        for (const SwipeDir swipe : {SwipeDir::Left, SwipeDir::Right, SwipeDir::Up, SwipeDir::Down}) {
            Way swiping = way;
            // Charged so that waiting beats a swipe that brings nothing.
            swiping.gain -= kSwipeCost;
            if (first) swiping.firstSwipe = swipe;
            if (turn.Swipe(swiping.body, swipe) && turn.Play(swiping)) next.push_back(swiping);
        }
    }
    KeepBestOfEachKind(next);
    return next;
}

}  // namespace

// Needs a speed above zero to get to endZ. When no way lives through a turn, the ways from before
// it stay, so the plan still gives the first swipe of one that lasted longest. A start at or past
// endZ yields no swipe and counts as survived.
Plan FindWay(const Course& course, const Body& start, const Abilities& abilities, double endZ) {
    std::vector<Way> ways{{.body = start, .firstSwipe = {}}};
    bool survives = true;
    for (bool first = true; survives && ways.front().body.position.z < endZ; first = false) {
        std::vector<Way> next = Branch(ways, Turn{course, abilities, ways.front().body.position.z}, first);
        survives = !next.empty();
        if (survives) ways = std::move(next);
    }
    // The comparison puts better ways first, so the minimum is the best.
    const Way& best = *std::ranges::min_element(ways, &Way::IsBetterThan);
    return {best.firstSwipe, survives, survives && best.closeCalls == 0};
}

}  // namespace drive
