/*
 * Paints the shadow of a mesh into a small texture and lays it out as a quad. On a cache miss `Of`
 * calls `Make`, which casts the triangles onto the ground, fits a box around them, fills them into
 * a coverage map, blurs that and stores it as the texture's alpha. The same box gives both the
 * pixel mapping and the quad's placement, so the two have to change together.
 */
#include "engine/render/GroundShadow.h"

#include <map>
#include <tuple>

#include "engine/core/ClassWide.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int kSide = 256;
/// Pixels left clear around the shadow, for the blur to spread into.
constexpr int kMargin = 3;
constexpr Color kShade{0.13f, 0.11f, 0.36f, 0.28f};
/// Triangles that stay below this are ground themselves.
constexpr double kLowestCaster = 1;
constexpr double kLift = 0.2;

using Coverage = std::vector<std::uint8_t>;

void Fill(Coverage& coverage, std::array<Vec2, 3> corners) {
    std::ranges::sort(corners, {}, &Vec2::y);
    const auto& [a, b, c] = corners;
    // Holds rows and columns to 3 through 253, the end being exclusive. This keeps the margin
    // clear, and a span wholly outside the picture becomes empty.
    const auto pixel = [](double at) { return std::clamp(RoundToInt(at), kMargin, kSide - kMargin); };
    const auto across = [](Vec2 from, Vec2 to, double y) { return Lerp(from.x, to.x, InverseLerp(from.y, to.y, y)); };
    // With the corners sorted by y, the edge from a to c spans every row and the other side
    // changes edges at b. Rounding picks rows whose centres lie inside: from 4.6 to 9.4 it fills 5
    // through 8.
    for (int row = pixel(a.y), end = pixel(c.y); row < end; ++row) {
        const double y = row + 0.5;
        // The braces choose the `minmax` that returns values, not references to temporaries.
        const auto [left, right] = std::minmax({across(a, c, y), y < b.y ? across(a, b, y) : across(b, c, y)});
        std::fill(&coverage[row * kSide + pixel(left)], &coverage[row * kSide + pixel(right)], 255);
    }
}

/// `stride` is 1 along the rows and `kSide` down the columns.
Coverage Blurred(const Coverage& sharp, std::size_t stride) {
    Coverage soft(sharp.size());
    // The first and last `stride` entries stay 0. A hard edge of 0, 0, 255, 255 becomes 85 and 170
    // in the middle.
    for (std::size_t i = stride; i + stride < sharp.size(); ++i) {
        soft[i] = (sharp[i - stride] + sharp[i] + sharp[i + stride]) / 3;
    }
    return soft;
}

/// White, for the material to tint.
Image Painted(const Coverage& coverage) {
    Image image = Image::Filled(kSide, kSide, kWhite);
    for (std::size_t i = 0; i < coverage.size(); ++i) image.bytes[4 * i + 3] = coverage[i];
    return image;
}

/// Three corners for each triangle that casts a shadow.
std::vector<Vec3> CastCorners(const Mesh& mesh, Vec3 towardSun) {
    std::vector<Vec3> cast;
    const std::vector<MeshVertex>& vertices = mesh.vertices();
    const std::vector<std::uint32_t>& indices = mesh.indices();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const auto corner = [&](int n) { return Vec3{vertices[indices[i + n]].position}; };
        if (std::max({corner(0).y, corner(1).y, corner(2).y}) < kLowestCaster) continue;
        for (int n = 0; n < 3; ++n) cast.push_back(GroundShadow::Cast(corner(n), towardSun));
    }
    return cast;
}

GroundShadow Make(const Mesh& mesh, Vec3 towardSun, double halfWidth) {
    const std::vector<Vec3> cast = CastCorners(mesh, towardSun);
    // Starting from a box of size 1 keeps the divisions by `size` from meeting zero, even when
    // nothing casts a shadow.
    Bounds area = Bounds::Around(cast.empty() ? kZero : cast.front(), kOne);
    for (const Vec3& corner : cast) area.Include(corner);
    // Keeps the box at least 1 wide within the limits: with a `halfWidth` of 5, a shadow from 7 to
    // 9 gets the box from 4 to 5.
    area.min.x = Clamp(area.min.x, -halfWidth, halfWidth - 1);
    area.max.x = Clamp(area.max.x, area.min.x + 1, halfWidth);
    const Vec3 center = area.center();
    // Widened by 256 / 250, so that the box itself covers pixels 3 to 253.
    const Vec3 size = area.size() * (kSide / (kSide - 2.0 * kMargin));

    const auto inPixels = [&](Vec3 point) {
        return (Vec2{(point.x - center.x) / size.x, (center.z - point.z) / size.z} + 0.5) * double{kSide};
    };
    Coverage coverage(kSide * kSide);
    for (std::size_t i = 0; i < cast.size(); i += 3) {
        Fill(coverage, {inPixels(cast[i]), inPixels(cast[i + 1]), inPixels(cast[i + 2])});
    }

    GroundShadow shadow;
    shadow.material.mainTexture = std::make_shared<Texture>(Painted(Blurred(Blurred(coverage, 1), kSide)),
                                                            TextureSampling{.keptOnCard = true, .alphaOnly = true});
    shadow.material.SetColor("_MainColor", kShade);
    // After the opaque queue, whose ground it darkens, and before the sky.
    shadow.material.renderQueue = kSkyQueue - 1;
    shadow.placement = Compose({center.x, kLift, center.z}, AngleAxis(90, kRight), {size.x, size.z, 1});
    return shadow;
}

}  // namespace

const GroundShadow& GroundShadow::Of(const Mesh& mesh, Vec3 towardSun, double halfWidth) {
    // Directions that are nearly alike share a shadow.
    using Key = std::tuple<std::uint32_t, std::uint32_t, int, int, double>;
    static ClassWide<std::map<Key, GroundShadow>> made;
    const Key key{mesh.id().slot, mesh.id().generation, RoundToInt(towardSun.x * 4), RoundToInt(towardSun.z * 4),
                  halfWidth};
    // The first direction to arrive paints the shadow for all that round alike: x of 0.30 and 0.35
    // both give 1. Map entries stay in place as others are added, so returned references remain
    // valid.
    const auto found = made->find(key);
    return found != made->end() ? found->second : made->emplace(key, Make(mesh, towardSun, halfWidth)).first->second;
}

}  // namespace engine
