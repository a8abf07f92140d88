/*
 * Works out how much room a widget takes, and the box round a whole subtree of them. WidgetBounds
 * and WidgetBoundsInParent call each other down the tree. The first gathers boxes in a node's own
 * space, and the second carries the result one level up.
 */
#include "engine/widgets/Widget.h"

#include "engine/scene/Type.h"

namespace engine {

ENGINE_COMPONENT(Widget);

void Widget::Describe(Type<Widget>& type) {
    type.Field("size", &Widget::givenSize)
        .Field("color", &Widget::color)
        .Field("pivot", &Widget::pivot)
        .Field("depth", &Widget::depth);
}

Vec2 Widget::size() const {
    return {givenSize.x > 0 ? givenSize.x : contentSize().x, givenSize.y > 0 ? givenSize.y : contentSize().y};
}

Rect Widget::rect() const {
    const Vec2 whole = size();
    // For a pivot halfway along both sides, a widget of 100 by 40 has its corner at (-50, -20).
    const Vec2 corner = -whole * FractionOf(pivot);
    return {corner, corner + whole};
}

std::optional<Rect> WidgetBounds(const Node& node) {
    std::optional<Rect> bounds;
    if (const Ref<Widget> widget = node.Get<Widget>(); widget && widget->enabled() && !widget->rect().empty()) {
        bounds = widget->rect();
    }
    for (int i = 0; i < node.childCount(); ++i) {
        if (!node.child(i).activeSelf()) continue;
        if (const std::optional<Rect> part = WidgetBoundsInParent(node.child(i))) {
            // The first part is joined with itself, so that the origin is not drawn in.
            bounds = part->Union(bounds.value_or(*part));
        }
    }
    return bounds;
}

std::optional<Rect> WidgetBoundsInParent(const Node& node) {
    const std::optional<Rect> own = WidgetBounds(node);
    if (!own) return std::nullopt;
    return own->Mapped([&node](Vec2 corner) {
        return Vec2(node.localPosition() + node.localRotation() * (node.localScale() * Vec3(corner, 0)));
    });
}

}  // namespace engine
