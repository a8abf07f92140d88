/*
 * Turns one shape of a recipe into bare faces. KindOf looks the shape's keys up in kKinds, and the
 * row it returns holds the builder. Every builder but Quad makes a list of rings, cross-sections
 * with equal numbers of points, which Surface::Loft joins; the round ones pass Revolve a profile
 * to turn. The order of points decides which side a face shows, so the direction of each Arc
 * matters.
 */
#include "bake/models/Shapes.h"

#include <glm/gtc/quaternion.hpp>

namespace bake {

using namespace engine;

namespace {

constexpr int kUsualSides = 12;
constexpr int kUsualTubeSides = 6;
constexpr int kMostPieces = 256;

double Sin(double degrees) { return std::sin(Radians(degrees)); }
double Cos(double degrees) { return std::cos(Radians(degrees)); }

/// Two numbers, or one for both.
Vec2 Pair(const Yaml& value) {
    if (value.isScalar()) return Vec2{value.Number()};
    if (value.items().size() != 2) value.Fail("two numbers are expected");
    return {value.items()[0].Number(), value.items()[1].Number()};
}

Vec2 Pair(const Yaml& value, Vec2 fallback) { return value ? Pair(value) : fallback; }

int Count(const Yaml& value, int fallback, int least, double detail = 1) {
    // The limits judge the number as written, and detail is applied afterwards: 12 sides at detail
    // 0.5 become 6, and at 0.1 they stop at `least`.
    const int count = value.Integer(fallback);
    if (count < least || count > kMostPieces) value.Fail("{} to {} is expected", least, kMostPieces);
    return std::max(least, RoundToInt(count * detail));
}

/// A list of pairs as points with z = 0, smoothed if the shape asks for it.
Points Outline(const Yaml& shape, const Yaml& list, bool closed) {
    Points points;
    for (const Yaml& item : list.items()) points.emplace_back(Pair(item), 0);
    if (points.size() < (closed ? 3U : 2U)) list.Fail("more points are expected");
    return Smoothed(points, Count(shape["smooth"], 1, 1), closed);
}

/// Points of the unit circle, from one angle to another; x is the sine and y the cosine.
Points Arc(Vec2 range, int pieces) {
    Points points;
    for (int i = 0; i <= pieces; ++i) {
        // Angle 0 gives {0, 1} and 90 gives {1, 0}. A range may run downward, which reverses the
        // order of the points.
        const double angle = range.x + (range.y - range.x) * i / pieces;
        points.emplace_back(Sin(angle), Cos(angle), 0);
    }
    return points;
}

/// Turns a profile of radii (x) and heights (y) about the y axis. A rising profile faces outward.
Surface Revolve(const Points& profile, const Yaml& shape, double detail) {
    // After a full sweep the last point of a ring falls on the first, which closes it. `sides`
    // divides the sweep, not the circle.
    const Points around = Arc(Pair(shape["sweep"], {0, 360}), Count(shape["sides"], kUsualSides, 3, detail));
    std::vector<Points> rings;
    for (const Vec3 point : profile) {
        Points& ring = rings.emplace_back();
        for (const Vec3 way : around) ring.emplace_back(point.x * way.x, point.y, point.x * way.y);
    }
    Surface surface;
    surface.Loft(rings);
    return surface;
}

// Rings climb from the bottom to the top. Each goes round the four corners of the inner `core` and
// adds a quarter arc of bevel there; `rise` shares the bevel out between outward and up. A box of
// 2 with bevel 0.5 and one step has rings at heights -1, -0.5, 0.5 and 1, the outer two drawn in
// by 0.5.
Surface Box(const Yaml& shape, double detail) {
    const Vec3 half = shape["box"].Vector() / 2.0;
    const double bevel = Clamp(shape["bevel"].Number(0), 0, std::min({half.x, half.y, half.z}));
    const int steps = Count(shape["round"], 1, 1, detail);
    const Vec3 core = half - bevel;
    std::vector<Points> rings;
    for (const double level : {-1, 1}) {
        for (const Vec3 rise : Arc(level < 0 ? Vec2{180, 90} : Vec2{90, 0}, steps)) {
            Points& ring = rings.emplace_back();
            for (const double start : {0, 90, 180, 270}) {
                const Vec3 corner{std::copysign(core.x, Sin(start + 45)), level * core.y,
                                  std::copysign(core.z, Cos(start + 45))};
                for (const Vec3 way : Arc({start, start + 90}, steps)) {
                    ring.push_back(corner + bevel * Vec3{way.x * rise.x, rise.y, way.y * rise.x});
                }
            }
            ring.push_back(ring.front());
        }
    }
    Surface surface;
    surface.Loft(rings);
    surface.Add({rings.back()});
    // The rings run anticlockwise seen from above, so the bottom one is reversed to face down.
    surface.Add({{rings.front().rbegin(), rings.front().rend()}});
    return surface;
}

Surface Sphere(const Yaml& shape, double detail) {
    const Vec3 radii = shape["sphere"].Vector();
    const Vec2 slice = Pair(shape["slice"], {0, 180});
    const double power = shape["power"].Number(2);
    // Rings span the same angle as sides: 12 sides over a slice of 180 degrees give 6 rings.
    const int usualRings = std::max(2, CeilToInt(shape["sides"].Integer(kUsualSides) * (slice.y - slice.x) / 360));
    // The slice counts degrees from the top, and is run backward so that the profile rises.
    Surface surface = Revolve(Arc({slice.y, slice.x}, Count(shape["rings"], usualRings, 1, detail)), shape, detail);
    for (Face& face : surface.faces) {
        for (Vec3& corner : face.corners) {
            // Dividing by this root moves a corner of the unit sphere onto a solid of the given
            // power. At power 4, {0.707, 0.707, 0} sums to 0.5, whose fourth root is 0.841, and
            // becomes {0.841, 0.841, 0} before the radii. At power 2 the divisor is 1.
            const Vec3 raised = glm::pow(glm::abs(corner), Vec3{power});
            corner *= radii / std::pow(raised.x + raised.y + raised.z, 1 / power);
        }
    }
    return surface;
}

Surface Cylinder(const Yaml& shape, double detail) {
    const Vec2 size = Pair(shape["cylinder"]);
    const Vec3 foot{size.x, -size.y / 2, 0};
    const Vec3 rim{shape["top"].Number(size.x), size.y / 2, 0};
    const double bevel = Clamp(shape["bevel"].Number(0), 0, std::min(size.x, size.y / 2));
    const double topBevel = std::min(bevel, rim.x);
    const Vec3 along = Normalized(rim - foot);
    // The profile goes from the centre of the bottom to the edge, up the slope and back to the
    // axis, so it includes both caps.
    return Revolve({foot * kUp, foot - kRight * bevel, foot + along * bevel, rim - along * topBevel,
                    rim - kRight * topBevel, rim * kUp},
                   shape, detail);
}

Surface Lathe(const Yaml& shape, double detail) {
    const Points profile = Outline(shape, shape["lathe"], false);
    Surface surface = Revolve(profile, shape, detail);
    double volume = 0;
    for (std::size_t i = 1; i < profile.size(); ++i) {
        // Adds up twice the signed area between profile and axis. A profile that falls from {1, 1}
        // to {1, -1} gives 2 * -2 = -4 and would face inward, so it is turned.
        volume += (profile[i].x + profile[i - 1].x) * (profile[i].y - profile[i - 1].y);
    }
    if (volume < 0) surface.TurnInsideOut();
    return surface;
}

Surface Torus(const Yaml& shape, double detail) {
    const Vec2 radii = Pair(shape["torus"]);
    // Goes from the outer edge over the top to the inner edge and back below, so that the outside
    // rises, as Revolve needs.
    Points profile = Arc({450, 90}, Count(shape["rings"], kUsualTubeSides, 3, detail));
    for (Vec3& point : profile) point = kRight * radii.x + point * radii.y;
    return Revolve(profile, shape, detail);
}

Surface Quad(const Yaml& shape, double) {
    const Vec2 half = Pair(shape["quad"]) / 2.0;
    return {{{{{-half.x, 0, -half.y}, {-half.x, 0, half.y}, {half.x, 0, half.y}, {half.x, 0, -half.y}}}}};
}

Surface Disc(const Yaml& shape, double detail) {
    const Vec2 radii = Pair(shape["disc"]);
    const int rings = Count(shape["rings"], 1, 1);
    Points profile;
    // Running inward makes the disc face up. `hole` is a fraction of the radius.
    for (int i = 0; i <= rings; ++i) profile.emplace_back(Lerp(1, shape["hole"].Number(0), 1.0 * i / rings), 0, 0);
    Surface surface = Revolve(profile, shape, detail);
    for (Face& face : surface.faces) {
        for (Vec3& corner : face.corners) corner *= Vec3{radii.x, 1, radii.y};
    }
    return surface;
}

/// An outline that faces +z, moved inward by `inset` and set at `z`.
Points Inset(const Points& outline, double inset, double z) {
    constexpr double kSharpestMitre = 0.3;
    const std::size_t count = outline.size();
    Points moved;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec3 before = glm::cross(kForward, Normalized(outline[i] - outline[(i + count - 1) % count]));
        const Vec3 after = glm::cross(kForward, Normalized(outline[(i + 1) % count] - outline[i]));
        // Both edges move by exactly `inset`: at a right angle the divisor is 1 and the two unit
        // normals simply add up. The lower limit keeps a sharp corner from shooting far off and
        // avoids a division by zero where the outline doubles back.
        const Vec3 mitre = (before + after) / std::max(1 + glm::dot(before, after), kSharpestMitre);
        moved.push_back(outline[i] + mitre * inset + kForward * z);
    }
    return moved;
}

Surface Extrusion(const Yaml& shape, double) {
    Points outline = Outline(shape, shape["extrude"], true);
    // Inset takes the left of an edge as the inside, so the outline must run anticlockwise seen
    // from +z.
    if (Face{outline}.AreaNormal().z < 0) std::ranges::reverse(outline);
    const double half = shape["depth"].Number(0) / 2;
    const double bevel = Clamp(shape["bevel"].Number(0), 0, half);
    std::vector<Points> rings{Inset(outline, bevel, -half), Inset(outline, 0, bevel - half),
                              Inset(outline, 0, half - bevel), Inset(outline, bevel, half)};
    Surface surface;
    surface.Fill(rings.back());
    if (half == 0) return surface;
    surface.Fill({rings.front().rbegin(), rings.front().rend()});
    // This has to wait until here, because Loft wants the first point repeated and Fill does not.
    for (Points& ring : rings) ring.push_back(ring.front());
    surface.Loft(rings);
    return surface;
}

/// One cross-section of a tube.
struct Hoop {
    Vec3 centre;
    Vec3 heading;
    double radius;
};

std::vector<Hoop> HoopsAlongPath(const Yaml& shape) {
    Points path;
    Points radii;
    for (const Yaml& point : shape["tube"].items()) {
        const std::vector<Yaml>& numbers = point.items();
        if (numbers.size() != 3 && numbers.size() != 4) point.Fail("x, y, z and perhaps a radius are expected");
        path.emplace_back(numbers[0].Number(), numbers[1].Number(), numbers[2].Number());
        radii.emplace_back((numbers.size() == 4 ? numbers[3] : shape.Required("radius")).Number());
    }
    if (path.size() < 2) shape["tube"].Fail("more points are expected");
    const int steps = Count(shape["smooth"], 1, 1);
    path = Smoothed(path, steps, false);
    radii = Smoothed(radii, steps, false);
    std::vector<Hoop> hoops;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // The comparisons add 0 or 1, so that the first and last points stand in for the neighbour
        // they lack.
        const Vec3 arriving = Normalized(path[i] - path[i - (i > 0)]);
        const Vec3 leaving = Normalized(path[i + (i + 1 < path.size())] - path[i]);
        // A smoothed curve can overshoot below 0 between small radii.
        hoops.push_back({path[i], Normalized(arriving + leaving), std::max(radii[i].x, 0.0)});
    }
    return hoops;
}

/// Closes both ends with hoops that shrink to a point: in a dome, or flat.
void CloseEnds(std::vector<Hoop>& hoops, bool domed) {
    // Both ends are copied, because the insertions below move the elements.
    const Hoop first = hoops.front();
    const Hoop last = hoops.back();
    // A dome on radius 2 has a hoop of radius 1.41 at 1.41 beyond the end, then a point at 2.
    for (const Vec3 way : domed ? Arc({45, 0}, 1) : Points{kZero}) {
        const auto beyond = [way](const Hoop& end, double sign) {
            return Hoop{end.centre + end.heading * (sign * way.y * end.radius), end.heading, way.x * end.radius};
        };
        hoops.insert(hoops.begin(), beyond(first, -1));
        hoops.push_back(beyond(last, 1));
    }
}

Surface Tube(const Yaml& shape, double detail) {
    std::vector<Hoop> hoops = HoopsAlongPath(shape);
    const std::string ends = shape["ends"].Text("flat");
    if (ends != "flat" && ends != "round" && ends != "open") shape["ends"].Fail("flat, round or open is expected");
    if (ends != "open") CloseEnds(hoops, ends == "round");

    // The arc runs backward because the rings follow the heading; the other way round the faces
    // would look inward.
    const Points around = Arc({360, 0}, Count(shape["sides"], kUsualTubeSides, 3, detail));
    Quat frame = kNoRotation;
    std::vector<Points> rings;
    for (const Hoop& hoop : hoops) {
        frame = LookRotation(hoop.heading, frame * kUp);  // Carrying the last frame's up along avoids a twist.
        Points& ring = rings.emplace_back();
        for (const Vec3 way : around) ring.push_back(hoop.centre + frame * way * hoop.radius);
    }
    Surface surface;
    surface.Loft(rings);
    return surface;
}

const ShapeKind kKinds[] = {
    {"box", {"bevel", "round"}, Box},
    {"sphere", {"sides", "rings", "slice", "sweep", "power"}, Sphere},
    {"cylinder", {"top", "bevel", "sides", "sweep"}, Cylinder},
    {"lathe", {"smooth", "sides", "sweep"}, Lathe},
    {"torus", {"sides", "rings", "sweep"}, Torus},
    {"quad", {}, Quad},
    {"disc", {"hole", "sides", "rings", "sweep"}, Disc},
    {"extrude", {"depth", "bevel", "smooth"}, Extrusion},
    {"tube", {"radius", "ends", "smooth", "sides"}, Tube},
};

}  // namespace

const ShapeKind* KindOf(const Yaml& shape) {
    // The first match wins, so a shape with the keys of two kinds gets the earlier row.
    const auto* const kind = std::ranges::find_if(kKinds, [&](const ShapeKind& k) { return bool(shape[k.name]); });
    return kind == std::end(kKinds) ? nullptr : kind;
}

}  // namespace bake
