#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/widgets/Rect.h"

namespace engine {

class Texture;

/// The density that sprites are drawn at, for a picture 1920 pixels high.
inline constexpr double kSpritePixelsPerUnit = 3.375;

/// One sprite of the atlas.
struct AtlasEntry {
    /// The texture coordinates of its bottom left and top right corners.
    Rect uv;
    /// In units, as are the borders that keep their size when it is stretched.
    Vec2 size;
    Vec2 borderBottomLeft;
    Vec2 borderTopRight;
};

/// The baked sprites, all on one texture.
class Atlas {
public:
    static Atlas& Instance();

    Atlas();

    /// Null when there is no sprite of that name.
    const AtlasEntry* Find(std::string_view name) const;
    /// The picture is read when it is first drawn, at the size that a picture of `pixelsPerUnit` needs, and read again
    /// when a finer one is needed.
    const Texture& texture(double pixelsPerUnit);

private:
    std::map<std::string, AtlasEntry, std::less<>> entries;
    std::shared_ptr<Texture> picture;
    /// How many times smaller than it was drawn the picture is.
    int pictureShrink = 0;
};

}  // namespace engine
