#include "engine/render/Texture.h"

#include "engine/core/Error.h"
#include "engine/platform/Folders.h"
#include "engine/render/AssetCache.h"

namespace engine {
namespace {

Image Premultiplied(Image image) {
    for (std::size_t i = 0; i < image.bytes.size(); i += 4) {
        std::uint8_t* pixel = &image.bytes[i];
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

Texture::Texture(Image image, TextureSampling sampling)
    : premultiplied(Premultiplied(std::move(image))), howSampled(sampling) {}

void Texture::Uploaded() const {
    pending.clear();
    if (howSampled.keptOnCard) premultiplied.bytes = std::vector<std::uint8_t>{};
}

void Texture::Replace(Image image) {
    premultiplied = Premultiplied(std::move(image));
    pending.clear();
    ++changes;
}

void Texture::Update(int x, int y, Image piece) {
    piece = Premultiplied(std::move(piece));
    if (premultiplied.bytes.empty()) {
        premultiplied.CheckRoom(x, y, piece);
        pending.push_back({x, y, std::move(piece)});
    } else {
        premultiplied.Paste(x, y, piece);
    }
    ++changes;
}

}  // namespace engine
