#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Rect.h"

namespace engine {

/// A box that takes touches while it is active and enabled. The frontmost under the finger wins, by the same order
/// as widgets are drawn in, and every component of its node gets the messages "OnHover" (bool), "OnPress" (bool) and
/// "OnClick"; "OnScrollBegan" tells them that the press has turned into scrolling and will be no click.
class TouchArea final : public Component {
public:
    static void Describe(Type<TouchArea>& type);

    /// Gives the node a touch area, if it has none, that covers the widgets at and under it.
    static TouchArea& FitToWidgets(Node& node);

    /// In its node's space.
    Rect rect() const;

    /// A size of 0 follows the widgets at and under the node.
    Vec2 size{0, 0};
    Vec2 center{0, 0};
    int depth = 0;

    /// For code that chooses the handler as it goes; called after the messages.
    std::function<void()> clickHandler;
    std::function<void(bool)> pressHandler;
};

}  // namespace engine
