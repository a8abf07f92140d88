/*
 * Packs sprite bitmaps into one atlas and notes where they lie. Bitmaps that match pixel for pixel
 * get a single rectangle, the rectangles are laid out in cells rather than pixels, and the pixels
 * are pasted in once the height is known. The index then finds a sprite's rectangle again by its
 * bitmap. PNG encoding is a separate step that undoes the premultiplied alpha.
 */
#include "bake/sprites/Packing.h"

#include <stb_image_write.h>
#include <stb_rect_pack.h>

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Json.h"

namespace bake {
namespace {

constexpr int kWidth = 2048;
constexpr int kGreatestHeight = 4096;
/// Sprites start on a grid of this many pixels and repeat their edges as far, so smaller mip levels never mix them.
constexpr int kCell = 4;

// Rounds up to whole cells and adds one on either side for the repeated edge. 10 pixels take 3 + 2
// = 5 cells, so 20 pixels of the atlas.
int CellsFor(int pixels) { return (pixels + kCell - 1) / kCell + 2; }

void Paste(const Bitmap& source, const stbrp_rect& cells, Bitmap& atlas) {
    for (int y = 0; y < cells.h * kCell; ++y) {
        for (int x = 0; x < cells.w * kCell; ++x) {
            // Clamping repeats the nearest edge pixel in the margin, and in the part of the last
            // cell that the sprite leaves over.
            const int from =
                std::clamp(y - kCell, 0, source.height - 1) * source.width + std::clamp(x - kCell, 0, source.width - 1);
            const int to = (cells.y * kCell + y) * atlas.width + cells.x * kCell + x;
            std::copy_n(&source.pixels[4UL * from], 4, &atlas.pixels[4UL * to]);
        }
    }
}

void Arrange(std::vector<stbrp_rect>& places) {
    stbrp_context packer;
    // With as many nodes as the target has columns, the packer needn't coarsen its widths.
    std::vector<stbrp_node> skyline(kWidth / kCell);
    stbrp_init_target(&packer, kWidth / kCell, kGreatestHeight / kCell, skyline.data(), kWidth / kCell);
    if (!stbrp_pack_rects(&packer, places.data(), static_cast<int>(places.size()))) {
        throw engine::Error("the sprites do not fit in {} by {} pixels", kWidth, kGreatestHeight);
    }
}

}  // namespace

PackedAtlas Pack(const std::vector<DrawnSprite>& sprites) {
    std::vector<stbrp_rect> places;
    const auto placeOf = [&](const Bitmap& bitmap) {
        return std::ranges::find_if(places,
                                    [&](const stbrp_rect& place) { return sprites[place.id].bitmap == bitmap; });
    };
    for (int i = 0; i < std::ssize(sprites); ++i) {
        const Bitmap& bitmap = sprites[i].bitmap;
        if (placeOf(bitmap) == places.end()) places.push_back({i, CellsFor(bitmap.width), CellsFor(bitmap.height)});
    }
    Arrange(places);

    Bitmap atlas{kWidth, kCell};
    for (const stbrp_rect& place : places) atlas.height = std::max(atlas.height, (place.y + place.h) * kCell);
    atlas.pixels.resize(4UL * atlas.width * atlas.height);
    for (const stbrp_rect& place : places) Paste(sprites[place.id].bitmap, place, atlas);

    engine::Json index = engine::Json::object();
    for (const auto& [name, where, size, border, bitmap] : sprites) {
        if (index.contains(name)) throw engine::Error("{}: there is another sprite named '{}'", where, name);
        const stbrp_rect& place = *placeOf(bitmap);
        const engine::Vec2 whole(atlas.width, atlas.height);
        // Skips the margin cell: a place at cell 5 starts its sprite at pixel 24, which is 24 /
        // 2048 across.
        const engine::Vec2 topLeft = engine::Vec2((place.x + 1) * kCell, (place.y + 1) * kCell) / whole;
        const engine::Vec2 bottomRight = topLeft + engine::Vec2(bitmap.width, bitmap.height) / whole;
        index[name] = {{"uv", {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y}},
                       {"size", {size.x, size.y}},
                       {"border", border}};
    }
    return {std::move(atlas), engine::ToJsonText(index)};
}

std::string EncodePng(Bitmap bitmap) {
    for (std::size_t at = 0; at < bitmap.pixels.size(); at += 4) {
        const int alpha = bitmap.pixels[at + 3];
        // Fully transparent pixels have no colour to recover, and would divide by zero.
        if (alpha == 0) continue;
        // Half of alpha is added to round to the nearest: 64 at alpha 128 becomes (16320 + 64) /
        // 128 = 128.
        for (std::size_t i = at; i < at + 3; ++i) bitmap.pixels[i] = (bitmap.pixels[i] * 255 + alpha / 2) / alpha;
    }
    std::string png;
    const auto append = [](void* file, void* bytes, int size) {
        static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), size);
    };
    stbi_write_png_to_func(append, &png, bitmap.width, bitmap.height, 4, bitmap.pixels.data(), 0);
    return png;
}

}  // namespace bake
