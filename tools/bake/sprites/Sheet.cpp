/*
 * Cuts an SVG sheet into sprites. A plain text search finds the symbols and their tags, which give
 * a sprite's name, size, border, detail and outline. For the picture, the whole sheet is wrapped
 * in a small document that uses just the one symbol, and librsvg renders that through cairo. The
 * pixels are then reordered to RGBA, still premultiplied, and outlined on request.
 */
#include "bake/sprites/Sheet.h"

#include <librsvg/rsvg.h>

#include <cstring>
#include <memory>
#include <sstream>

#include "bake/common/Baker.h"
#include "bake/sprites/Outline.h"
#include "engine/core/Error.h"

namespace bake {
namespace {

using engine::Error;

constexpr int kLargestSide = 2000;

/// The opening tag of one symbol, followed by the sheet's own, whose attributes thus serve as defaults.
struct Symbol {
    std::string tag;
    std::string where;

    // The space in front of the name keeps "id" from matching the end of "data-id". An attribute
    // that is absent reads like an empty one.
    std::string Attribute(const std::string& name) const {
        const std::string opening = " " + name + "=\"";
        const std::size_t at = tag.find(opening);
        if (at == std::string::npos) return "";
        const std::size_t start = at + opening.size();
        return tag.substr(start, tag.find('"', start) - start);
    }

    /// An attribute of exactly `Count` numbers.
    template <std::size_t Count>
    std::array<double, Count> Numbers(const std::string& name, const std::string& fallback = "") const {
        const std::string text = Attribute(name);
        std::istringstream stream(text.empty() ? fallback : text);
        std::array<double, Count> numbers{};
        for (double& number : numbers) stream >> number;
        // Too few numbers make the reading fail; anything left over, even a trailing space, keeps
        // the stream short of its end.
        if (stream.fail() || !stream.eof()) throw Error("{}: {} takes {} numbers", where, name, Count);
        return numbers;
    }
};

std::vector<Symbol> FindSymbols(const std::string& svg, const std::string& fileName) {
    // When the sheet has no svg tag, the position is past the end and this adds nothing.
    const auto tagAt = [&svg](std::size_t at) { return at < svg.size() ? svg.substr(at, svg.find('>', at) - at) : ""; };
    std::vector<Symbol> symbols;
    for (std::size_t at = 0; (at = svg.find("<symbol", at)) != std::string::npos; ++at) {
        const auto line = std::count(svg.begin(), svg.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1;
        symbols.push_back({tagAt(at) + tagAt(svg.find("<svg")), fmt::format("{}:{}", fileName, line)});
    }
    return symbols;
}

// Takes ownership of the failure, and frees it as the exception leaves.
void ThrowIfFailed(GError* failure, const std::string& where) {
    if (!failure) return;
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(failure, g_error_free);
    throw Error("{}: {}", where, failure->message);
}

Bitmap Rasterise(const std::string& svg, const std::string& styleSheet, Bitmap bitmap, const std::string& where) {
    const auto bytes = [](const std::string& text) { return reinterpret_cast<const guint8*>(text.data()); };
    GError* failure = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
        rsvg_handle_new_from_data(bytes(svg), svg.size(), &failure), g_object_unref);
    ThrowIfFailed(failure, where);
    rsvg_handle_set_stylesheet(document.get(), bytes(styleSheet), styleSheet.size(), &failure);
    ThrowIfFailed(failure, where);

    // Zeroed pixels are transparent ones. The resize has to come first, as the cairo surface draws
    // straight into this buffer and doesn't own it.
    bitmap.pixels.resize(4UL * bitmap.width * bitmap.height);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(bitmap.pixels.data(), CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height,
                                            4 * bitmap.width),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)};
    rsvg_handle_render_document(document.get(), pen.get(), &viewport, &failure);
    ThrowIfFailed(failure, where);
    // Cairo may hold back drawing until the flush, so the bytes are read only after it.
    cairo_surface_flush(surface.get());

    for (std::size_t at = 0; at < bitmap.pixels.size(); at += 4) {
        std::uint32_t argb = 0;
        // Cairo stores a pixel as one native 32-bit number, so it is taken out whole before its
        // bytes are overwritten. Red sits at bits 16 to 23, hence the shifts of 16, 8 and 0.
        std::memcpy(&argb, &bitmap.pixels[at], sizeof argb);
        for (const int channel : {0, 1, 2}) bitmap.pixels[at + channel] = argb >> (16 - 8 * channel);
        bitmap.pixels[at + 3] = argb >> 24;
    }
    return bitmap;
}

/// A document that shows one symbol of the sheet and nothing else.
std::string Showing(const DrawnSprite& sprite, const std::string& svg) {
    // The sheet sits inside defs, where it isn't drawn but can still be referred to. Cutting it
    // from its svg tag on drops an XML declaration, which may stand only at the start of a
    // document. With the aspect ratio let go, the units stretch to fill a bitmap whose sides were
    // rounded up.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {1}" preserveAspectRatio="none">)"
                       R"(<use href="#{2}" width="{0}" height="{1}"/><defs>{3}</defs></svg>)",
                       sprite.size.x, sprite.size.y, sprite.name, svg.substr(std::min(svg.find("<svg"), svg.size())));
}

DrawnSprite Draw(const Symbol& symbol, const std::string& svg, const std::string& styleSheet) {
    const auto [x, y, width, height] = symbol.Numbers<4>("viewBox");
    const auto [detail] = symbol.Numbers<1>("data-detail", "1");
    const auto [outline] = symbol.Numbers<1>("data-outline", "0");
    DrawnSprite sprite{
        symbol.Attribute("id"), symbol.where, {width, height}, symbol.Numbers<4>("data-border", "0 0 0 0")};
    const auto [left, top, right, bottom] = sprite.border;
    // Detail changes the number of pixels, while the sprite's size stays in units.
    const Bitmap blank{engine::CeilToInt(width * detail * kPixelsPerUnit),
                       engine::CeilToInt(height * detail * kPixelsPerUnit)};

    if (sprite.name.empty()) throw Error("{}: a sprite needs an id", symbol.where);
    if (left + right >= width || top + bottom >= height) throw Error("{}: the border leaves no middle", symbol.where);
    if (std::min(blank.width, blank.height) < 1 || std::max(blank.width, blank.height) > kLargestSide) {
        throw Error("{}: a sprite has 1 to {} pixels a side", symbol.where, kLargestSide);
    }
    sprite.bitmap = Rasterise(Showing(sprite, svg), styleSheet, blank, symbol.where);
    // The bitmap keeps its size, so an outline needs space inside the symbol's box.
    if (outline > 0) sprite.bitmap = Outlined(sprite.bitmap, outline * detail * kPixelsPerUnit);
    return sprite;
}

}  // namespace

std::vector<DrawnSprite> DrawSheet(const std::string& svg, const std::string& styleSheet, const std::string& fileName) {
    const std::vector<Symbol> symbols = FindSymbols(svg, fileName);
    if (symbols.empty()) throw Error("{}:1: a sheet holds at least one <symbol>", fileName);
    std::vector<DrawnSprite> sprites(symbols.size());
    // Each call writes to a slot of its own, so the sprites keep the sheet's order whichever
    // finishes first.
    InParallel(symbols.size(), [&](std::size_t i) { sprites[i] = Draw(symbols[i], svg, styleSheet); });
    return sprites;
}

}  // namespace bake
