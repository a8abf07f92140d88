#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/render/Image.h"

namespace engine {

struct TextureSampling {
    bool repeats = false;
    /// Keeps a picture smooth when it is drawn at under half its size; costs time in software.
    bool mipmaps = false;
    /// Frees the picture once the graphics card has it, after which it must not be updated.
    bool unchanging = false;
};

/// A picture to draw with; (0, 0) is its top left corner and (1, 1) its bottom right. It takes straight alpha and
/// keeps it premultiplied. It reaches the graphics card only when it is drawn, and again after each change.
class Texture final : public Object {
public:
    /// "textures/<name>.png", repeating.
    static std::shared_ptr<Texture> Load(std::string_view name);

    explicit Texture(Image image, TextureSampling sampling = {});

    int width() const { return premultiplied.width; }
    int height() const { return premultiplied.height; }

    /// The new picture may be of another size.
    void Replace(Image image);
    /// Overwrites the part whose top left corner is at x, y.
    void Update(int x, int y, Image piece);

    /// From `top` to just above `bottom`.
    struct Rows {
        int top = 0;
        int bottom = 0;
    };
    const Image& pixels() const { return premultiplied; }
    /// What the graphics card lacks: the rows changed by `Update` since it last had the picture, or all of them.
    Rows changedRows() const { return stale; }
    /// Tells the texture that the graphics card has its picture.
    void Uploaded() const;
    TextureSampling sampling() const { return howSampled; }
    /// Counts the changes.
    int revision() const { return changes; }

private:
    mutable Image premultiplied;
    TextureSampling howSampled;
    int changes = 0;
    mutable Rows stale;
};

}  // namespace engine
