/*
 * Builds a model's triangles by walking the shapes of its recipe. Assembler calls itself for
 * groups and used parts and hands down a Setting, which gathers placement, colour and bone on the
 * way. At the end of a branch a ShapeKind builds a Surface, which is cut, tapered and painted in
 * its own space, then placed and passed to AddFacets. The rig must be read before the walk, since
 * bones are looked up during it, and the ground's shade comes last because it needs the finished
 * vertices.
 */
#include "bake/models/Model.h"

#include <glm/gtc/quaternion.hpp>

#include "bake/models/Facets.h"
#include "bake/models/Setting.h"
#include "bake/models/Shapes.h"

namespace bake {

using namespace engine;

namespace {

constexpr std::string_view kCommonKeys[] = {"at",   "rotate", "scale",  "axis",   "wrap",   "color", "glow",
                                            "bone", "crease", "detail", "mirror", "repeat", "if"};
// These work on a surface, so a shape that is a "use" or a "group" may not have them.
constexpr std::string_view kSurfaceKeys[] = {"taper", "omit", "gradient", "bands", "stripes", "twoSided", "inside"};

void CheckKeys(const Yaml& shape, const ShapeKind* kind) {
    for (const auto& [key, value] : shape.members()) {
        const auto among = [&name = key](const auto& keys) { return std::ranges::find(keys, name) != std::end(keys); };
        const bool isOwn = kind           ? key == kind->name || among(kind->options) || among(kSurfaceKeys)
                           : shape["use"] ? key == "use" || key == "with"
                                          : key == "group";
        if (!isOwn && !among(kCommonKeys)) value.Fail("unknown key \"{}\"", key);
    }
}

// A shape without a condition is wanted. Apart from "true" and "false" the condition is read as a
// number, so 0 drops the shape and 2 keeps it.
bool IsWanted(const Yaml& shape) {
    const std::string condition = shape["if"].Text("true");
    return condition == "true" || (condition != "false" && shape["if"].Number() != 0);
}

Bounds BoundsOf(const Surface& surface) {
    // The bounds start inside out, so that the first corner sets both ends.
    Bounds bounds{Vec3{INFINITY}, Vec3{-INFINITY}};
    for (const Face& face : surface.faces) {
        for (const Vec3 corner : face.corners) bounds.Include(corner);
    }
    return bounds;
}

/// How far through the bounds a point lies along an axis, from 0 to 1.
double Progress(Vec3 point, const Bounds& bounds, Vec3 axis) {
    const double a = glm::dot(bounds.min, axis);
    const double b = glm::dot(bounds.max, axis);
    // An axis that points down swaps the two ends, hence the min and max. For heights from 0 to 2
    // and the axis (0, -1, 0), the top gives 0 and the bottom 1.
    return InverseLerp(std::min(a, b), std::max(a, b), glm::dot(point, axis));
}

void Omit(Surface& surface, const Yaml& sides) {
    // The cosine of about 2.6 degrees, so a face that leans further than that stays.
    constexpr double kSquarelyFacing = 0.999;
    for (const Yaml& side : OneOrMany(sides)) {
        const Vec3 axis = ReadAxis(side);
        std::erase_if(surface.faces, [axis](const Face& face) {
            return glm::dot(Normalized(face.AreaNormal()), axis) > kSquarelyFacing;
        });
    }
}

void Taper(Surface& surface, const Yaml& taper) {
    const std::vector<Yaml> factors = OneOrMany(taper);
    if (factors.empty()) return;
    if (factors.size() > 2) taper.Fail("one or two numbers are expected");
    // A single number is both front and back, so it serves x and z alike. With 0.5, a top corner
    // at x = 1 moves to 0.5 and one halfway up is scaled by 0.75, while heights stay as they are.
    const Vec3 top{factors.front().Number(), 1, factors.back().Number()};
    const Bounds bounds = BoundsOf(surface);
    for (Face& face : surface.faces) {
        for (Vec3& corner : face.corners) corner *= Lerp(kOne, top, Progress(corner, bounds, kUp));
    }
}

/// The colours of one shape.
class Paint {
public:
    Paint(const Yaml& shape, const Surface& surface, const Setting& setting)
        : bounds(BoundsOf(surface)), byStripe(shape["stripes"]), glow(setting.glow) {
        for (const Yaml& color : shape[byStripe ? "stripes" : "bands"].items()) cycle.push_back(color.Colour());
        // The cycle must not be empty, as At takes a remainder by its size.
        if (cycle.empty()) cycle.push_back(setting.color);
        const Yaml gradient = shape["gradient"];
        if (!gradient) return;
        if (gradient.isMap()) gradient.AllowOnly({"to", "along"});
        farColor = (gradient.isMap() ? gradient.Required("to") : gradient).Colour();
        if (!gradient.isMap() || !gradient["along"]) return;
        outward = gradient["along"].Text() == "out";
        if (!outward) axis = ReadAxis(gradient["along"]);
    }

    Color At(const Face& face, Vec3 corner) const {
        // Colours repeat in turn: with three of them, band 4 gets the one at index 1.
        Color color = cycle[(byStripe ? face.stripe : face.band) % cycle.size()];
        if (farColor) color = Lerp(color, *farColor, outward ? Outwardness(corner) : Progress(corner, bounds, axis));
        // Alpha carries the glow: a full glow gives 0, which DarkenTowardGround looks for.
        return color.WithAlpha(color.a * (1 - glow));
    }

private:
    // Measured from the y axis: 0 on it, 1 at the farthest x or z, and about 1.41 at the corner of
    // a centred box.
    double Outwardness(Vec3 point) const { return std::hypot(point.x / bounds.max.x, point.z / bounds.max.z); }

    Bounds bounds;
    bool byStripe;
    double glow;
    std::vector<Color> cycle;
    std::optional<Color> farColor;
    Vec3 axis = kUp;
    bool outward = false;
};

// Reversing the corners flips the normal that AddFacets works out from them. The colours are
// reversed too, so that each stays with its corner.
void TurnOver(std::vector<Facet>& facets) {
    for (Facet& facet : facets) {
        std::ranges::reverse(facet.face.corners);
        std::ranges::reverse(facet.colors);
    }
}

/// Walks a recipe's shapes and adds them to a model.
struct Assembler {
    const Catalogue& parts;
    Model& model;

    void AddAll(const Yaml& shapes, const Setting& setting) {
        for (const Yaml& shape : OneOrMany(shapes)) {
            CheckKeys(shape, KindOf(shape));
            std::vector<Setting> images{setting};
            for (const Yaml& axis : OneOrMany(shape["mirror"])) {
                // Each axis doubles the images, so two axes give four. The loop runs over a copy
                // because `images` grows meanwhile.
                for (const Setting& image : std::vector(images)) images.push_back(image.Mirrored(ReadAxis(axis)));
            }
            for (const Setting& image : images) shape["repeat"] ? AddCopies(shape, image) : AddOne(shape, image);
        }
    }

    void AddCopies(const Yaml& shape, const Setting& setting) {
        const Yaml repeat = shape["repeat"];
        repeat.AllowOnly({"count", "each", "as", "step", "turn"});
        const std::vector<Yaml> values = repeat["each"].items();
        const int count = repeat["each"] ? values.size() : repeat.Required("count").Integer();
        const std::string name = repeat["as"].Text("i");
        const Vec3 step = repeat["step"].Vector(kZero);
        const Vec3 turn = repeat["turn"].Vector(kZero);
        for (int i = 0; i < count; ++i) {
            const Yaml copy = shape.Substituted({{name, values.empty() ? Yaml::FromNumber(i) : values[i]}});
            // Step and turn are multiplied by i, so the first copy stays in place and a step of 2
            // gives 0, 2, 4. They move the outer setting, before the shape's own placing is added.
            AddOne(copy, setting.Moved(step * double(i), FromEuler(turn * double(i)), kOne));
        }
    }

    void AddOne(const Yaml& shape, const Setting& outer) {
        // Tested for each copy, after substitution, so a condition can depend on the repeat's
        // value.
        if (!IsWanted(shape)) return;
        const Setting setting = outer.Inside(shape);
        if (const ShapeKind* kind = KindOf(shape)) {
            AddSurface(shape, kind->build(shape, setting.detail), setting);
        } else if (shape["use"]) {
            const Yaml& part = parts.Find(shape["use"]);
            part.AllowOnly({"params", "shapes"});
            AddAll(WithArguments(part, shape["with"]).Required("shapes"), setting);
        } else {
            AddAll(shape.Required("group"), setting);
        }
    }

    void AddSurface(const Yaml& shape, Surface surface, const Setting& setting) {
        // Sides are omitted before tapering, which would slant them so that they no longer face
        // squarely along an axis.
        Omit(surface, shape["omit"]);
        Taper(surface, shape["taper"]);
        const Paint paint(shape, surface, setting);
        std::vector<Facet> facets;
        for (const Face& face : surface.faces) {
            Facet& facet = facets.emplace_back();
            for (const Vec3 corner : face.corners) {
                const Vec3 placed = setting.place(corner);
                if (!std::isfinite(glm::length(placed))) shape.Fail("the shape's numbers give no real points");
                facet.face.corners.push_back(placed);
                // The colour is taken at the unplaced corner, because the paint's bounds are in
                // the shape's own space.
                facet.colors.push_back(paint.At(face, corner));
            }
        }
        // A reflection turns the faces over, and so does "inside"; when both apply they cancel
        // out.
        if (setting.reflects != shape["inside"].Flag(false)) TurnOver(facets);
        AddFacets(model, facets, setting.crease, BoneOf(setting));
        if (!shape["twoSided"].Flag(false)) return;
        // The back goes in through a second call, so its normals are not blended with those of the
        // front.
        TurnOver(facets);
        AddFacets(model, facets, setting.crease, BoneOf(setting));
    }

    int BoneOf(const Setting& setting) const {
        // Without a rig a bone's name is ignored, and with one an unnamed bone means the first.
        if (!setting.bone || model.rig.bones.empty()) return 0;
        const std::string name = setting.swapsSides ? MirroredName(setting.bone.Text()) : setting.bone.Text();
        const int bone = model.rig.Find(name);
        if (bone < 0) setting.bone.Fail("the rig has no bone \"{}\"", name);
        return bone;
    }
};

void DarkenTowardGround(Model& model, const Yaml& ground) {
    ground.AllowOnly({"height", "shade", "level"});
    const double level = ground["level"].Number(0);
    const double height = ground.Required("height").Number();
    const double darkest = ground["shade"].Number(0.7);
    for (Model::Vertex& vertex : model.vertices) {
        const bool glows = vertex.color.a == 0;
        // With the default shade and a height of 2 above level 0, a vertex at 0 is multiplied by
        // 0.7, one at 1 by 0.85 and one at 2 by 1.
        const double shade = glows ? 1 : Lerp(darkest, 1, InverseLerp(level, level + height, vertex.position.y));
        vertex.color = (vertex.color * shade).WithAlpha(vertex.color.a);
    }
}

}  // namespace

Model Model::Build(const Yaml& recipe, const Catalogue& parts, const Catalogue& rigs) {
    recipe.AllowOnly({"params", "shapes", "rig", "ground", "budget"});
    Model model;
    if (recipe["rig"]) model.rig = Rig::Read(rigs.Find(recipe["rig"]));
    Assembler{parts, model}.AddAll(WithArguments(recipe, {}).Required("shapes"), {});
    if (recipe["ground"]) DarkenTowardGround(model, recipe["ground"]);

    const int triangles = model.triangleCount();
    if (triangles == 0) recipe.Fail("the model is empty");
    // Without a budget the count is compared with itself and passes.
    if (triangles > recipe["budget"].Integer(triangles)) recipe["budget"].Fail("{} triangles are too many", triangles);
    return model;
}

}  // namespace bake
