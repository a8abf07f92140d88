#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/widgets/Rect.h"

namespace engine {

class Font;
class Texture;

struct CachedGlyph {
    /// Null for a glyph with no shape, such as a space.
    const Texture* page = nullptr;
    Rect uv;
    /// In pixels.
    Rect box;
};

/// The glyphs in use, each rasterised at the very size in pixels that it is shown at.
class GlyphCache {
public:
    static GlyphCache& Instance();

    /// The glyph with its box at `pen`, as near as it can be without blurring. All measures are in pixels.
    CachedGlyph Find(const Font& font, char32_t letter, double size, double outline, Vec2 pen = {0, 0});
    /// Starts afresh once old sizes have piled up. Call it between frames only: it frees the pages.
    void Trim();

private:
    CachedGlyph Add(const Font& font, char32_t letter, double size, double outline, double shift);
    void MakeRoom(int width, int height);

    std::map<std::tuple<char32_t, int, int, int, const Font*>, CachedGlyph> glyphs;
    std::vector<std::shared_ptr<Texture>> pages;
    /// Glyphs go onto the last page in rows; this is the next free place.
    int x = 0;
    int y = 0;
    int rowHeight = 0;
};

}  // namespace engine
