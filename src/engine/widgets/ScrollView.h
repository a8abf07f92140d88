#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/widgets/Rect.h"

namespace engine {

class Panel;
class ScrollBar;

/// Scrolls the content under its node through the clip of the panel on the same node, on real time. It is dragged by
/// any touch area under it, and by any that has a `DragForwarder` to it.
class ScrollView final : public Component {
public:
    static void Describe(Type<ScrollView>& type);

    /// The view that a drag on this node scrolls, if any.
    static Ref<ScrollView> DraggedBy(const Node& node);

    Ref<Panel> panel() const;
    /// `by` with the locked axes at 0.
    Vec2 AlongFreeAxes(Vec2 by) const;
    /// Moves the content, and the clip's offset against it.
    void MoveRelative(Vec2 by);
    /// Stops, and goes back to the content's top left.
    void ResetPosition();
    /// To be called when the content has changed its size; grids and tables do.
    void InvalidateBounds() { cachedBounds.reset(); }
    void UpdateScrollBar();

    bool isCoasting() const;
    void BeginDrag();
    /// In the units of the node's parent; called in every frame of a drag.
    void Drag(Vec2 by);
    void EndDrag();

    bool canMoveHorizontally = false;
    bool canMoveVertically = true;
    /// Whether the content's ends resist, and spring back to the clip's edges.
    bool bounded = true;
    /// Room kept beyond the content's ends.
    double padding = 0;
    /// In units a frame. Let go, the content coasts `momentum` times a tenth of `momentumAmount`.
    Vec2 momentum{0, 0};
    double momentumAmount = 180;
    Ref<ScrollBar> scrollBar;
    std::function<void()> onDragFinished;

private:
    void Enabled() override { InvalidateBounds(); }
    void Disabled() override;
    void LateStep() override;
    void CheckContent() const override;
    void Coast();
    void StopMoving();
    Rect ContentBounds();
    Vec2 WayBack();

    std::optional<Rect> cachedBounds;
    bool dragging = false;
};

/// Lets the touch area of its node drag a scroll view that it is not under.
class DragForwarder final : public Component {
public:
    static void Describe(Type<DragForwarder>& type);

    Ref<ScrollView> scrollView;
};

}  // namespace engine
