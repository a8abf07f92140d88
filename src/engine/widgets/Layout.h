#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Rect.h"

namespace engine {

class Widget;

/// Puts its node's active children in cells of one size, in sibling order: at its start, and when asked.
class Grid final : public Component {
public:
    static void Describe(Type<Grid>& type);

    void Reposition();

    double cellWidth = 100;
    double cellHeight = 100;
    /// 0 keeps them in one row.
    int columns = 0;
    /// Centres each row on the origin, which is otherwise the first cell's place.
    bool centered = false;

private:
    void Started() override { Reposition(); }
};

/// Stacks its node's active children by the bounds of their widgets, in sibling order: down, or to the right.
/// Across that direction they stay where they are.
class Table final : public Component {
public:
    static void Describe(Type<Table>& type);

    void Reposition();
    /// At the end of this frame, or of the next one in which it is active.
    void RepositionLater() { pending = true; }

    bool horizontal = false;
    double spacing = 0;
    /// The point of the whole stack that stands at the origin.
    Pivot pivot = Pivot::TopLeft;
    /// Lays out in every frame, for a few children whose sizes change.
    bool automatic = false;

private:
    void LateStep() override;

    bool pending = true;
};

/// Holds its node's x and y at a point of the picture, or of another widget.
class Anchor final : public Component {
public:
    static void Describe(Type<Anchor>& type);

    void Reposition();

    Pivot side = Pivot::Center;
    /// In units.
    Vec2 pixelOffset{0, 0};
    Ref<Widget> container;

private:
    void Enabled() override { Reposition(); }
    void LateStep() override;
};

/// Keeps its node's local x equal to another node's, as models do that go along with a carousel.
class Follower final : public Component {
public:
    static void Describe(Type<Follower>& type);

    Ref<Node> target;

private:
    void LateStep() override;
};

}  // namespace engine
