/*
 * Decodes pictures, premultiplies them and tracks which rows have changed since the last upload.
 * The constructor, `Replace` and `Update` all pass their input through `Premultiplied` and mark
 * rows as stale. The latter two also raise the revision, by which a renderer can tell that its
 * copy is old.
 */
#include "engine/render/Texture.h"

#include "engine/core/Error.h"
#include "engine/platform/Folders.h"
#include "engine/render/AssetCache.h"

namespace engine {
namespace {

Image Premultiplied(Image image) {
    for (std::size_t i = 0; i < image.bytes.size(); i += 4) {
        std::uint8_t* pixel = &image.bytes[i];
        // Adding 127 rounds to the nearest: 201 at alpha 128 gives 25855 / 255 = 101, where plain
        // division would give 100.
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
    return image;
}

}  // namespace

std::shared_ptr<Texture> Texture::Load(std::string_view name) {
    return CachedAsset<Texture>(name, [name] {
        const std::string file = fmt::format("textures/{}.png", name);
        std::optional<Image> image = Image::Decode(Assets::Read(file));
        if (!image) throw Error("The asset {} is not a picture", file);
        return std::make_shared<Texture>(std::move(*image), TextureSampling{.repeats = true});
    });
}

// `premultiplied` is declared before `stale`, so `height()` is already valid here.
Texture::Texture(Image image, TextureSampling sampling)
    : premultiplied(Premultiplied(std::move(image))), howSampled(sampling), stale{0, height()} {}

void Texture::Uploaded() const {
    if (howSampled.unchanging) premultiplied.bytes = std::vector<std::uint8_t>{};
    stale = {};
}

void Texture::Replace(Image image) {
    premultiplied = Premultiplied(std::move(image));
    stale = {0, height()};
    ++changes;
}

void Texture::Update(int x, int y, Image piece) {
    const Rows changed{y, y + piece.height};
    premultiplied.Paste(x, y, Premultiplied(std::move(piece)));
    // Equal ends mean that nothing is pending. Otherwise one range spans both: 0 to 10 and 50 to
    // 60 become 0 to 60.
    stale = stale.top == stale.bottom ? changed
                                      : Rows{std::min(stale.top, changed.top), std::max(stale.bottom, changed.bottom)};
    ++changes;
}

}  // namespace engine
