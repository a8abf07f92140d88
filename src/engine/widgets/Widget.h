#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Rect.h"

namespace engine {

class Canvas;

/// A coloured rectangle of the interface; a node has at most one. It shows while it is active and enabled, in front
/// of those of lower depth and, at equal depth, of those before it in the tree. The base class only takes up room.
class Widget : public Component {
public:
    static void Describe(Type<Widget>& type);

    int width() const { return RoundToInt(size().x); }
    int height() const { return RoundToInt(size().y); }
    /// A side of 0 follows the content: the sprite's own size, or the text's.
    void setWidth(int width) { givenSize.x = width; }
    void setHeight(int height) { givenSize.y = height; }
    Vec2 size() const;
    /// In its node's space.
    Rect rect() const;

    double alpha() const { return color.a; }
    void setAlpha(double alpha) { color = color.WithAlpha(alpha); }

    virtual void Draw(Canvas& /*canvas*/) const {}

    Color color = kWhite;
    /// The point of the rectangle that stands at the node's origin.
    Pivot pivot = Pivot::Center;
    int depth = 0;

protected:
    virtual Vec2 contentSize() const { return {0, 0}; }

    Vec2 givenSize{0, 0};
};

/// The rectangle around the enabled widgets at and under `node`, in its own space; none when there are none.
/// Descendants that are switched off do not count.
std::optional<Rect> WidgetBounds(const Node& node);
/// The same in its parent's space.
std::optional<Rect> WidgetBoundsInParent(const Node& node);

}  // namespace engine
