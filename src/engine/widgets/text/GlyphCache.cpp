/*
 * Packs rasterised letters into shared texture pages and hands back where each one lies. Find
 * rounds size, outline and pen to the steps that make up the key, and Add fills a new entry by way
 * of MakeRoom, which settles the place that the glyph is then written to. Entries hold bare
 * pointers to the pages, so the two must be dropped together.
 */
#include "engine/widgets/text/GlyphCache.h"

#include "engine/core/ClassWide.h"
#include "engine/render/Texture.h"
#include "engine/widgets/text/Font.h"

namespace engine {
namespace {

constexpr int kPageSide = 1024;
constexpr std::size_t kMostPages = 5;
/// Sizes that differ by less than a quarter of a pixel share their glyphs.
constexpr double kSizeSteps = 4;
/// Small letters on whole pixels would be spaced unevenly.
constexpr double kSmallSize = 32;
constexpr double kSmallPlacesPerPixel = 3;

}  // namespace

GlyphCache& GlyphCache::Instance() { return ProcessInstance<GlyphCache>(); }

CachedGlyph GlyphCache::Find(const Font& font, char32_t letter, double size, double outline, Vec2 pen) {
    const int sizeStep = RoundToInt(size * kSizeSteps);
    const int outlineStep = RoundToInt(outline * kSizeSteps);
    const double places = size < kSmallSize ? kSmallPlacesPerPixel : 1;
    const double penX = std::round(pen.x * places) / places;
    const Vec2 pixel{std::floor(penX), std::round(pen.y)};
    // At size 20 a pen at 10.4 snaps to 10.333, which is pixel 10 and a shift of a third.
    const double shift = penX - pixel.x;

    const auto [entry, isNew] = glyphs.try_emplace({letter, sizeStep, outlineStep, RoundToInt(shift * places), &font});
    // Built from the rounded sizes, so the picture does not depend on which caller came first.
    if (isNew) entry->second = Add(font, letter, sizeStep / kSizeSteps, outlineStep / kSizeSteps, shift);
    const auto& [page, uv, box] = entry->second;
    return {page, uv, {box.min + pixel, box.max + pixel}};
}

void GlyphCache::Trim() {
    if (pages.size() > kMostPages) *this = {};
}

CachedGlyph GlyphCache::Add(const Font& font, char32_t letter, double size, double outline, double shift) {
    // An empty result is stored too, so such a glyph is not tried again.
    if (size <= 0 || size + 2 * outline > kPageSide) return {};
    auto [image, corner] = font.Rasterise(letter, size, outline, shift);
    // A clear pixel all round gives a turned or scaled glyph smooth edges.
    const int width = image.width + 2;
    const int height = image.height + 2;
    if (image.bytes.empty() || std::max(width, height) > kPageSide) return {};

    MakeRoom(width, height);
    pages.back()->Update(x + 1, y + 1, std::move(image));
    // The lower edge comes first, since pages run downward while boxes have y up.
    const Rect uv{Vec2(x, y + height) / double{kPageSide}, Vec2(x + width, y) / double{kPageSide}};
    x += width;
    rowHeight = std::max(rowHeight, height);
    // An image 10 high makes a cell of 12; with the image's top at 8, the cell spans -3 to 9.
    const Vec2 bottomLeft = corner + Vec2(-1, 1 - height);
    return {pages.back().get(), uv, {bottomLeft, bottomLeft + Vec2(width, height)}};
}

void GlyphCache::MakeRoom(int width, int height) {
    if (x + width > kPageSide) {
        x = 0;
        y += std::exchange(rowHeight, 0);
    }
    if (pages.empty() || y + height > kPageSide) {
        pages.push_back(std::make_shared<Texture>(Image::Filled(kPageSide, kPageSide, kClear),
                                                  TextureSampling{.keptOnCard = true, .alphaOnly = true}));
        x = y = rowHeight = 0;
    }
}

}  // namespace engine
