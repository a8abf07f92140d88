#pragma once

#include <memory>

#include "engine/widgets/Widget.h"

namespace engine {

class Texture;

/// How `fillAmount` shortens a sprite: from the left, from the top, or clockwise from twelve o'clock.
ENGINE_ENUM(Fill, None, Horizontal, Vertical, Radial);

/// A picture from the atlas. One with borders is stretched in nine slices.
class Sprite final : public Widget {
public:
    static void Describe(Type<Sprite>& type);

    void Draw(Canvas& canvas) const override;

    /// An empty or unknown name draws nothing.
    std::string spriteName;
    /// Repeats it at its own size, from the top left, in place of stretching it.
    bool tiled = false;
    Fill fill = Fill::None;
    /// The part that shows, as shares of the whole.
    double fillStart = 0;
    double fillAmount = 1;

private:
    Vec2 contentSize() const override;
    void CheckContent() const override;
};

/// A whole texture, such as a downloaded picture.
class Picture final : public Widget {
public:
    static void Describe(Type<Picture>& type);

    void Draw(Canvas& canvas) const override;

    std::shared_ptr<Texture> texture;
};

}  // namespace engine
