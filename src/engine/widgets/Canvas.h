#pragma once

#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Triangles.h"
#include "engine/widgets/Rect.h"
#include "engine/widgets/Stacking.h"

namespace engine {

class DrawList;

/// Collects the triangles of one root's widgets, in as few batches as keep their order where they overlap.
class Canvas {
public:
    /// Draws the root's widgets that the list's camera sees.
    void Paint(const Root& root, DrawList& list);

    // The rest is for the widget being drawn, and in its node's space.
    void AddQuad(const Texture* texture, const Rect& where, const Rect& uv, Color color);
    /// Triangles that share the first corner. The corners are shares of `where` and of `uv` alike.
    void AddFan(const Texture* texture, const Rect& where, const Rect& uv, std::span<const Vec2> corners, Color color);

    /// The picture's pixels to one unit of the widget. While it is scaled this is the nearest of a few steps, so that
    /// a tween does not rasterise glyphs in every frame.
    double pixelsPerUnit() const;
    /// The picture's pixels to one unit of the root, however the widget is scaled.
    double rootPixelsPerUnit() const { return rootUnitPixels; }
    /// The nearest point that lies on a corner of a pixel; the point itself when the widget is turned or scaled.
    Vec2 SnapToPixel(Vec2 point) const;

private:
    struct Batch {
        const Texture* texture = nullptr;
        Rect clip;
        std::vector<Rect> covered;
        std::vector<FlatVertex> vertices;
        std::vector<std::uint32_t> indices;
    };

    bool Select(const Stacked<Widget>& widget);
    Batch& BatchFor(const Texture* texture);
    Batch& StartBatch(const Texture* texture);

    /// Batches beyond `batchCount` only keep their memory for the next frame.
    std::vector<Batch> batches;
    std::size_t batchCount = 0;
    Rect picture;
    double rootUnitPixels = 1;

    // Of the widget being drawn, in the root's space.
    Vec2 origin{0, 0};
    Vec2 right{1, 0};
    Vec2 up{0, 1};
    Rect bounds;
    Rect clip;
    double alpha = 1;
    Batch* lastBatch = nullptr;
};

}  // namespace engine
