/*
 * Measures and rasterises the letters of one typeface through FreeType. Measures are read in the
 * face's unscaled design units and divided by its em, so they hold at any size. Rasterising sets a
 * pixel size on the same handle, which the measures ignore. Advances are kept once read, while
 * kerning is asked for anew each time.
 */
#include "engine/widgets/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include "engine/core/Error.h"
#include "engine/platform/Folders.h"
#include "engine/render/AssetCache.h"

namespace engine {
namespace {

/// Wider than the typeface's own, so that outlined words stay apart.
constexpr double kSpaceWidth = 0.26;

/// FreeType counts in sixty-fourths of a pixel.
FT_F26Dot6 Fixed(double pixels) { return RoundToInt(pixels * 64); }

GlyphPicture PictureOf(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    Image image = Image::Filled(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), kWhite);
    for (int y = 0; y < image.height; ++y) {
        // Only the alpha varies. Rows are stepped by the pitch, since FreeType may pad them beyond
        // the width.
        for (int x = 0; x < image.width; ++x) image.at(x, y)[3] = bitmap.buffer[y * bitmap.pitch + x];
    }
    return {std::move(image), {glyph.left, glyph.top}};
}

}  // namespace

struct Font::Face {
    /// FreeType reads from these bytes for as long as the face is open.
    std::string file;
    FT_Library library = nullptr;
    FT_Face handle = nullptr;
    FT_Stroker stroker = nullptr;

    // The stroker goes first, as it was made from the library; closing the library also closes the
    // face.
    ~Face() {
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    // FreeType returns 0 for success, so each step runs only if the one before it worked.
    bool Open() {
        const auto* bytes = reinterpret_cast<const FT_Byte*>(file.data());
        return !FT_Init_FreeType(&library) && !FT_Stroker_New(library, &stroker) &&
               !FT_New_Memory_Face(library, bytes, std::ssize(file), 0, &handle) && FT_IS_SCALABLE(handle);
    }

    FT_UInt IndexOf(char32_t letter) const {
        // The typeface's zero has a dot in it, which makes an eight of it at a glance.
        const FT_UInt index = FT_Get_Char_Index(handle, letter == U'0' ? U'O' : letter);
        // Index 0 is FreeType's mark for a missing letter.
        return index != 0 ? index : FT_Get_Char_Index(handle, U'?');
    }

    bool Select(char32_t letter, FT_Int32 flags) const { return !FT_Load_Glyph(handle, IndexOf(letter), flags); }

    double Measure(char32_t letter, FT_Pos FT_Glyph_Metrics::*metric) const {
        if (!Select(letter, FT_LOAD_NO_SCALE)) return 0;
        // A height of 700 units in an em of 1000 gives 0.7.
        return static_cast<double>(handle->glyph->metrics.*metric) / handle->units_per_EM;
    }
};

std::shared_ptr<Font> Font::Load(std::string_view name) {
    return CachedAsset<Font>(name, [name] { return std::make_shared<Font>(name); });
}

Font::Font(std::string_view name) : face(std::make_unique<Face>()) {
    const std::string path = fmt::format("fonts/{}.otf", name);
    face->file = Assets::Read(path);
    if (!face->Open()) throw Error("The asset {} is not a font", path);
    capitals = face->Measure(U'H', &FT_Glyph_Metrics::height);
    // Put in before any lookup, so that Advance finds this entry and does not measure the space.
    advances[U' '] = kSpaceWidth;
}

Font::~Font() = default;

double Font::Advance(char32_t letter) const {
    const auto [entry, isNew] = advances.try_emplace(letter);
    if (isNew) entry->second = face->Measure(letter, &FT_Glyph_Metrics::horiAdvance);
    return entry->second;
}

double Font::Kerning(char32_t letter, char32_t next) const {
    FT_Vector kerning{};
    FT_Get_Kerning(face->handle, face->IndexOf(letter), face->IndexOf(next), FT_KERNING_UNSCALED, &kerning);
    return static_cast<double>(kerning.x) / face->handle->units_per_EM;
}

GlyphPicture Font::Rasterise(char32_t letter, double size, double outline, double shift) const {
    FT_Glyph glyph = nullptr;
    // At 72 dots to the inch a point is one pixel, so the size goes in as pixels.
    if (FT_Set_Char_Size(face->handle, 0, Fixed(size), 72, 72) || !face->Select(letter, FT_LOAD_NO_HINTING) ||
        FT_Get_Glyph(face->handle->glyph, &glyph)) {
        return {};
    }
    if (outline > 0) {
        FT_Stroker_Set(face->stroker, Fixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Swaps the glyph for its outer border, which is filled when rendered and so covers the
        // letter as well.
        FT_Glyph_StrokeBorder(&glyph, face->stroker, false, true);
    }
    FT_Vector pen{Fixed(shift), 0};
    const bool failed = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &pen, true);
    // Taken into ownership only now, because the steps above may free the glyph and put another in
    // its place.
    const std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)> owned(glyph, FT_Done_Glyph);
    return failed ? GlyphPicture{} : PictureOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
}

}  // namespace engine
