#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class ScrollView;
class TouchArea;

/// Hands the finger to touch areas and scroll views.
class TouchRouter {
public:
    static TouchRouter& Instance();

    /// The frontmost area at that pixel.
    static Ref<TouchArea> Pick(Vec2 pixel);

    /// Routes this frame's touch.
    void Step();
    /// Where the finger is, or last was, in pixels from the bottom left.
    Vec2 touchPosition() const { return position; }

    /// In pixels: how far the finger moves before a list scrolls, and how far it may slip off an area and still click.
    double dragThreshold = 10;
    double clickThreshold = 10;

private:
    void Press();
    void Move(Vec2 from);
    void BeginScrolling();
    void Release(bool clicks);
    void Hover(Ref<TouchArea> area);
    bool IsClick() const;

    Vec2 position{0, 0};
    Vec2 pressedAt{0, 0};
    Ref<TouchArea> pressed;
    Ref<TouchArea> hovered;
    /// The view that this press would scroll, and whether it does.
    Ref<ScrollView> view;
    bool scrolling = false;
};

}  // namespace engine
