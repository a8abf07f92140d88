/*
 * Derives the setting of a shape from that of its surroundings. Inside copies the outer setting
 * and adds what the recipe says; Moved, Mirrored and Wrapped return copies whose `place` changes
 * the point and then calls the outer `place`. So the step added last is the first to touch a
 * point: axis, then scale, rotate and at, then wrap, then the surroundings.
 */
#include "bake/models/Setting.h"

#include <glm/gtc/quaternion.hpp>

#include "bake/models/Catalogue.h"

namespace bake {

using namespace engine;

namespace {

struct Axis {
    std::string_view name;
    Vec3 turnFromUp;
};

constexpr Axis kAxes[] = {
    {"x", {0, 0, -90}}, {"y", {0, 0, 0}},    {"z", {90, 0, 0}},
    {"-x", {0, 0, 90}}, {"-y", {180, 0, 0}}, {"-z", {-90, 0, 0}},
};

Quat TurnFromUp(const Yaml& axis) { return FromEuler(Choose(kAxes, axis).turnFromUp); }

double ReadGlow(const Yaml& glow) {
    return glow.Text() == "true" || glow.Text() == "false" ? glow.Flag() : Clamp01(glow.Number());
}

}  // namespace

// Rounding clears the residue of the quarter turns and leaves exact zeros, which a test like
// `axis.x != 0` in Mirrored needs.
Vec3 ReadAxis(const Yaml& name) { return glm::round(TurnFromUp(name) * kUp); }

Setting Setting::Inside(const Yaml& shape) const {
    constexpr int kDeepest = 40;
    if (depth > kDeepest) shape.Fail("a part uses itself");
    Setting inner = shape["wrap"] ? Wrapped(shape["wrap"]) : *this;
    inner =
        inner.Moved(shape["at"].Vector(kZero), FromEuler(shape["rotate"].Vector(kZero)), shape["scale"].Vector(kOne));
    if (shape["axis"]) inner = inner.Moved(kZero, TurnFromUp(shape["axis"]), kOne);
    if (shape["color"]) inner.color = shape["color"].Colour();
    if (shape["glow"]) inner.glow = ReadGlow(shape["glow"]);
    if (shape["bone"]) inner.bone = shape["bone"];
    inner.crease = shape["crease"].Number(crease);
    // Detail multiplies down the nesting, 0.5 inside 0.5 being 0.25, whereas crease is replaced.
    inner.detail *= shape["detail"].Number(1);
    ++inner.depth;
    return inner;
}

Setting Setting::Moved(Vec3 offset, Quat turn, Vec3 scale) const {
    Setting moved = *this;
    if (offset == kZero && turn == kNoRotation && scale == kOne) return moved;
    moved.place = [=, outer = place](Vec3 point) { return outer(offset + turn * (point * scale)); };
    // An odd number of negative factors reflects, so {-1, 1, 1} toggles this and {-1, -1, 1} does
    // not.
    moved.reflects ^= scale.x * scale.y * scale.z < 0;
    return moved;
}

Setting Setting::Mirrored(Vec3 axis) const {
    Setting mirrored = Moved(kZero, kNoRotation, kOne - 2.0 * glm::abs(axis));
    mirrored.swapsSides ^= axis.x != 0;
    return mirrored;
}

Setting Setting::Wrapped(const Yaml& ball) const {
    ball.AllowOnly({"sphere", "power"});
    const Vec3 radii = ball.Required("sphere").Vector();
    const double power = ball["power"].Number(2);
    Setting wrapped = *this;
    wrapped.place = [=, outer = place](Vec3 point) {
        // Lifts the point by the ball's height above x and y: with radii of 1 and power 2, {0.6,
        // 0, 0.1} rises by 0.8 to z = 0.9. Beyond the ball's outline the lift is 0.
        const Vec3 raised = glm::pow(glm::abs(point / radii), Vec3{power});
        return outer(point + kForward * radii.z * std::pow(std::max(1 - raised.x - raised.y, 0.0), 1 / power));
    };
    return wrapped;
}

}  // namespace bake
