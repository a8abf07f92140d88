/*
 * Gathers a root's widgets into few triangle batches without changing what covers what. `Paint`
 * goes from back to front: `Select` stores one widget's alpha, axes, bounds and clip, then its
 * `Draw` adds shapes that rely on that state. `BatchFor` picks the batch for each shape, and
 * `Paint` hands the batches over at the end.
 */
#include "engine/widgets/Canvas.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Root.h"
#include "engine/widgets/Widget.h"

namespace engine {
namespace {

/// How far a label's outline, shadow and descenders may reach beyond its rectangle, in units.
constexpr double kOverhang = 6;

bool IsNear(Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-4; }

bool SeesAnyNode(const Root& root, const View& view) {
    return root.node().Search(Inactive::Skip, [&view](const Node& node) { return view.SeesLayer(node.layer()); });
}

}  // namespace

void Canvas::Paint(const Root& root, DrawList& list) {
    if (!SeesAnyNode(root, list.view())) return;
    batchCount = 0;
    picture = root.area();
    rootUnitPixels = root.pixelsPerUnit();
    for (const Stacked<Widget>& widget : BackToFront<Widget>(root)) {
        if (list.view().SeesLayer(widget.item->node().layer()) && Select(widget)) widget.item->Draw(*this);
    }
    for (const Batch& batch : std::span(batches).first(batchCount)) {
        TriangleBatch triangles{batch.vertices, batch.indices, batch.texture};
        if (batch.clip != picture) triangles.clip = ClipRect{batch.clip.min, batch.clip.max};
        list.Add(root.node(), triangles);
    }
}

/// Tells whether any of the widget can be seen.
bool Canvas::Select(const Stacked<Widget>& widget) {
    alpha = widget.alpha;
    // The widget's own alpha only decides visibility here; it isn't multiplied into `alpha`.
    if (alpha * widget.item->alpha() <= 0) return false;

    const Node& node = widget.item->node();
    // The images of the origin and the two unit vectors are enough to place any local point p, at
    // `origin + right * p.x + up * p.y`.
    const auto toRoot = [&](Vec3 point) { return Vec2(widget.root->node().ToLocal(node.ToWorld(point))); };
    origin = toRoot(kZero);
    right = toRoot(kRight) - origin;
    up = toRoot(kUp) - origin;

    const Rect own = widget.item->rect();
    bounds = InRootSpace({own.min - kOverhang, own.max + kOverhang}, node, *widget.root);
    clip = widget.clip;
    // The previous widget's batch was chosen for other bounds and perhaps another clip.
    lastBatch = nullptr;
    // Emptiness is tested on the bare rectangle, since the overhang would make one of zero width
    // 12 units wide.
    return !own.empty() && bounds.Overlaps(clip);
}

/// A widget may join an earlier batch as long as it overlaps nothing that is drawn after that one.
Canvas::Batch& Canvas::BatchFor(const Texture* texture) {
    if (lastBatch && lastBatch->texture == texture) return *lastBatch;
    lastBatch = nullptr;
    // Searches from the newest batch back. With batches A, B and a widget of texture A, the widget
    // joins A if it overlaps nothing in B; otherwise it would end up beneath B, so a third batch
    // starts.
    for (std::size_t i = batchCount; i-- > 0 && !lastBatch;) {
        if (batches[i].texture == texture && batches[i].clip == clip) {
            lastBatch = &batches[i];
        } else if (std::ranges::any_of(batches[i].covered, [this](const Rect& r) { return r.Overlaps(bounds); })) {
            break;
        }
    }
    if (!lastBatch) lastBatch = &StartBatch(texture);
    // Recorded for later widgets, and for this one: if it goes on with a second texture, that
    // can't slip into a batch beneath its first.
    lastBatch->covered.push_back(bounds);
    return *lastBatch;
}

// Batches beyond `batchCount` are left from earlier paints and are reused with their vectors'
// capacity. Growing the list may move it, so batch references from before the call no longer hold.
Canvas::Batch& Canvas::StartBatch(const Texture* texture) {
    if (batchCount == batches.size()) batches.emplace_back();
    Batch& batch = batches[batchCount++];
    batch.texture = texture;
    batch.clip = clip;
    batch.covered.clear();
    batch.vertices.clear();
    batch.indices.clear();
    return batch;
}

void Canvas::AddQuad(const Texture* texture, const Rect& where, const Rect& uv, Color color) {
    static constexpr Vec2 kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    if (!where.empty()) AddFan(texture, where, uv, kCorners, color);
}

void Canvas::AddFan(const Texture* texture, const Rect& where, const Rect& uv, std::span<const Vec2> corners,
                    Color color) {
    Batch& batch = BatchFor(texture);
    const auto first = static_cast<std::uint32_t>(batch.vertices.size());
    // Premultiplied: red 1 with alpha 0.5, under a widget alpha of 0.5, becomes red 0.25 with
    // alpha 0.25.
    const auto premultiplied = (color.WithAlpha(1) * (color.a * alpha)).ToBytes();
    for (const Vec2 share : corners) {
        const Vec2 point = where.At(share);
        batch.vertices.push_back({Vec3(origin + right * point.x + up * point.y, 0), uv.At(share), premultiplied});
    }
    // Every triangle starts at the first corner, so the outline should be convex. Four corners
    // added after 8 vertices give 8, 9, 10 and 8, 10, 11.
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        for (const std::uint32_t corner : {0U, i - 1, i}) batch.indices.push_back(first + corner);
    }
}

double Canvas::pixelsPerUnit() const {
    // Rounded to half octaves, so that a slowly changing scale asks for few densities: 1.5 counts
    // as about 1.41. The factor stays within 0.5 to 4, which also covers a scale of zero, whose
    // logarithm is minus infinity.
    const double halfOctaves = std::round(2 * std::log2(std::max(glm::length(right), glm::length(up))));
    return rootUnitPixels * std::exp2(Clamp(halfOctaves, -2, 4) / 2);
}

Vec2 Canvas::SnapToPixel(Vec2 point) const {
    // Only an unscaled, upright widget lines up with the pixel grid; for others the point stays as
    // it is.
    if (!IsNear(right, {1, 0}) || !IsNear(up, {0, 1})) return point;
    const Vec2 pixel = (origin + point - picture.min) * rootUnitPixels;
    // At 2 pixels per unit, a point at pixel 10.4 moves back by 0.2 units to pixel 10.
    return point + (glm::round(pixel) - pixel) / rootUnitPixels;
}

}  // namespace engine
