/*
 * Turns an atlas entry or a whole texture into quads on a canvas. `Sprite::Draw` looks its entry
 * up by name on each call, works out the visible share, and then hands over to one of three
 * helpers: nine slices, tiles, or a fan around the centre. The helpers share the atlas sheet that
 * suits the canvas's pixel density. Horizontal and vertical fills narrow the rectangle before
 * slicing or tiling, while a radial fill keeps it whole and cuts the shape instead.
 */
#include "engine/widgets/Sprite.h"

#include "engine/render/Texture.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/Canvas.h"

namespace engine {
namespace {

const Texture* Sheet(const Canvas& canvas) { return &Atlas::Instance().texture(canvas.rootPixelsPerUnit()); }

/// The four lines that cut a rectangle in nine, on both axes.
std::array<Vec2, 4> Cuts(const Rect& rect, Vec2 bottomLeft, Vec2 topRight) {
    return {rect.min, rect.min + bottomLeft, rect.max - topRight, rect.max};
}

void DrawSliced(Canvas& canvas, const AtlasEntry& entry, const Rect& where, Color color) {
    // Below the sprite's own size the borders shrink too, alike on both axes, so round corners stay round.
    const Vec2 room = where.size() / entry.size;
    // A 40 by 40 sprite with borders of 10, drawn 20 wide and 40 high, has room (0.5, 1), so all
    // its borders become 5.
    const double shrink = std::min({1.0, room.x, room.y});
    const Vec2 uvPerUnit = entry.uv.size() / entry.size;
    const auto at = Cuts(where, entry.borderBottomLeft * shrink, entry.borderTopRight * shrink);
    // The texture is cut at the full borders even when the drawn ones shrink, so corners are
    // scaled down and not cropped.
    const auto uv = Cuts(entry.uv, entry.borderBottomLeft * uvPerUnit, entry.borderTopRight * uvPerUnit);
    const Texture* sheet = Sheet(canvas);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            canvas.AddQuad(sheet, {{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}},
                           {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}}, color);
        }
    }
}

void DrawTiled(Canvas& canvas, const AtlasEntry& entry, const Rect& where, Color color) {
    const Vec2 tiles = where.size() / entry.size;
    const Texture* sheet = Sheet(canvas);
    // `tiles` keeps its fraction, so a cut-off last row or column is drawn too: 25 units of a
    // sprite 10 wide give columns 0, 1 and 2, the last 5 wide with a share of 0.5.
    for (int row = 0; row < tiles.y; ++row) {
        const double top = where.max.y - row * entry.size.y;
        for (int column = 0; column < tiles.x; ++column) {
            const double left = where.min.x + column * entry.size.x;
            const Rect tile = where.Intersection({{left, top - entry.size.y}, {left + entry.size.x, top}});
            const Vec2 share = tile.size() / entry.size;
            // A cut tile keeps the sprite's left and top part, since tiling starts at the top
            // left.
            const Rect uv{entry.uv.At({0, 1 - share.y}), entry.uv.At({share.x, 1})};
            canvas.AddQuad(sheet, tile, uv, color);
        }
    }
}

/// Where a clock's hand meets the edge of the unit square after this share of a turn.
Vec2 RimAt(double turn) {
    const Vec2 hand{std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi)};
    // Dividing by the longer component pushes the hand out to the square: an eighth of a turn
    // gives (1, 1), the top right corner.
    return 0.5 + 0.5 * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

void DrawSector(Canvas& canvas, const AtlasEntry& entry, const Rect& where, Color color, double start, double end) {
    std::vector<Vec2> corners{{0.5, 0.5}, RimAt(start)};
    for (const double corner : {0.125, 0.375, 0.625, 0.875}) {
        // Corners of the square lie at odd eighths of a turn. Those strictly inside the sector are
        // added, or the fan would cut straight across them; from 0 to 0.25 the outline is the
        // centre, (0.5, 1), (1, 1) and (1, 0.5).
        if (corner > start && corner < end) corners.push_back(RimAt(corner));
    }
    corners.push_back(RimAt(end));
    canvas.AddFan(Sheet(canvas), where, entry.uv, corners, color);
}

}  // namespace

ENGINE_COMPONENT(Sprite);

void Sprite::Describe(Type<Sprite>& type) {
    type.Base<Widget>()
        .Field("sprite", &Sprite::spriteName)
        .Field("tiled", &Sprite::tiled)
        .Field("fill", &Sprite::fill)
        .Field("fillAmount", &Sprite::fillAmount);
}

void Sprite::Draw(Canvas& canvas) const {
    const AtlasEntry* entry = Atlas::Instance().Find(spriteName);
    const double start = Clamp01(fillStart);
    const double end = Clamp01(fillStart + fillAmount);
    // The shares count only with a fill; an unfilled sprite is drawn whole whatever they are.
    if (!entry || (fill != Fill::None && !(end > start))) return;

    Rect where = rect();
    if (fill == Fill::Radial) return DrawSector(canvas, *entry, where, color, start, end);
    if (fill == Fill::Horizontal) where = {where.At({start, 0}), where.At({end, 1})};
    // Shares run down from the top but y runs up, so 0 to 0.25 becomes y from 0.75 to 1.
    if (fill == Fill::Vertical) where = {where.At({0, 1 - end}), where.At({1, 1 - start})};
    (tiled ? DrawTiled : DrawSliced)(canvas, *entry, where, color);
}

Vec2 Sprite::contentSize() const {
    const AtlasEntry* entry = Atlas::Instance().Find(spriteName);
    return entry ? entry->size : Vec2{0, 0};
}

void Sprite::CheckContent() const {
    if (!spriteName.empty() && !Atlas::Instance().Find(spriteName))
        throw Error("there is no sprite \"{}\"", spriteName);
}

ENGINE_COMPONENT(Picture);

void Picture::Describe(Type<Picture>& type) { type.Base<Widget>().Field("texture", &Picture::texture); }

void Picture::Draw(Canvas& canvas) const {
    // The texture's v runs downward here: the rectangle's bottom edge gets 1 and its top edge 0.
    if (texture) canvas.AddQuad(texture.get(), rect(), {{0, 1}, {1, 0}}, color);
}

}  // namespace engine
