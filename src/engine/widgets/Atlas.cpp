#include "engine/widgets/Atlas.h"

#include "engine/core/ClassWide.h"
#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/platform/Folders.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

Vec2 PairAt(const Json& numbers, int first, int second) {
    return {numbers.at(first).get<double>(), numbers.at(second).get<double>()};
}

}  // namespace

Atlas& Atlas::Instance() { return ProcessInstance<Atlas>(); }

Atlas::Atlas() {
    const std::optional<Json> index = ParseJson(Assets::Read("sprites/atlas.json"));
    if (!index || !index->is_object()) throw Error("The asset sprites/atlas.json is malformed");
    for (const auto& [name, entry] : index->items()) {
        const Json& uv = entry.at("uv");
        const Json& border = entry.at("border");
        entries[name] = {{PairAt(uv, 0, 3), PairAt(uv, 2, 1)},
                         PairAt(entry.at("size"), 0, 1),
                         PairAt(border, 0, 3),
                         PairAt(border, 2, 1)};
    }
}

const AtlasEntry* Atlas::Find(std::string_view name) const {
    const auto found = entries.find(name);
    return found == entries.end() ? nullptr : &found->second;
}

const Texture& Atlas::texture(double pixelsPerUnit) {
    // Sampling leans toward the finer mip level, so that a picture of at most half the density that sprites are drawn
    // at takes the finest level at half its size: a half-size picture gives the same pixels in a quarter of the
    // memory. Sprites that are shown larger than their size are drawn with the detail for it.
    const int shrink = 2 * pixelsPerUnit <= kSpritePixelsPerUnit ? 2 : 1;
    if (picture && shrink >= pictureShrink) return *picture;
    std::optional<Image> image = Image::Decode(Assets::Read("sprites/atlas.png"));
    if (!image) throw Error("The asset sprites/atlas.png is not a picture");
    if (shrink > 1) image = image->Shrunk(shrink);
    // Replaced in place, as this frame's earlier sprites point to it.
    if (picture) {
        picture->Replace(std::move(*image));
    } else {
        picture = std::make_shared<Texture>(std::move(*image), TextureSampling{.mipmaps = true, .keptOnCard = true});
    }
    pictureShrink = shrink;
    return *picture;
}

}  // namespace engine
