/*
 * Sets the local positions of nodes by rule: a grid by index, a table by the bounds of widgets, an
 * anchor by a point of a rectangle and a follower by another node's x. The grid works at its start
 * and on request, the others in their late steps, where tables come first so that anchors and
 * followers see their result.
 */
#include "engine/widgets/Layout.h"

#include "engine/scene/Type.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Root.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"

namespace engine {
namespace {

/// Tables lay out before scroll views move, and anchors and followers go after both.
constexpr int kTableOrder = -1;
constexpr int kFollowingOrder = 1;

// The view caches the bounds of its content, which are out of date once children have moved.
void TellScrollView(const Node& node) {
    if (const Ref<ScrollView> view = node.GetInParents<ScrollView>()) view->InvalidateBounds();
}

}  // namespace

ENGINE_COMPONENT(Grid);

void Grid::Describe(Type<Grid>& type) {
    type.Field("cellWidth", &Grid::cellWidth)
        .Field("cellHeight", &Grid::cellHeight)
        .Field("columns", &Grid::columns)
        .Field("centered", &Grid::centered)
        .Message("Reposition", &Grid::Reposition);
}

void Grid::Reposition() {
    std::vector<Ref<Node>> cells = node().children();
    std::erase_if(cells, [](const Ref<Node>& cell) { return !cell->activeSelf(); });
    const int count = static_cast<int>(cells.size());
    // Without active cells this may be 0, but then the loop that divides by it does not run.
    const int perRow = columns > 0 ? columns : count;
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        // Each row is centred by its own number of cells: of 5 cells in 3 columns the second row
        // has 2, so its shift is 0.5 and they stand at -0.5 and 0.5 cell widths.
        const double shift = centered ? (std::min(perRow, count - row * perRow) - 1) / 2.0 : 0;
        cells[i]->setLocalPosition({(i % perRow - shift) * cellWidth, -row * cellHeight, cells[i]->localPosition().z});
    }
    TellScrollView(node());
}

ENGINE_COMPONENT(Table);

void Table::Describe(Type<Table>& type) {
    type.Order(kTableOrder)
        .Field("horizontal", &Table::horizontal)
        .Field("spacing", &Table::spacing)
        .Field("pivot", &Table::pivot)
        .Field("automatic", &Table::automatic)
        .Message("Reposition", &Table::Reposition);
}

void Table::Reposition() {
    pending = false;
    const int axis = horizontal ? 0 : 1;
    const auto forEachItem = [this](const auto& visit) {
        for (int i = 0; i < node().childCount(); ++i) {
            Node& child = node().child(i);
            if (!child.activeSelf()) continue;
            // A child without widget bounds takes no room and is not moved.
            if (const std::optional<Rect> bounds = WidgetBoundsInParent(child)) visit(child, *bounds);
        }
    };

    // Each item adds one spacing, and the start takes one back: three items of 10 with a spacing
    // of 2 give -2 + 36 = 34.
    double length = -spacing;
    forEachItem([&](Node&, const Rect& bounds) { length += bounds.size()[axis] + spacing; });

    // The edge where the first item begins, left or top: a centred column 34 long starts at 17 and
    // runs down to -17.
    double edge = length * (horizontal ? -FractionOf(pivot).x : 1 - FractionOf(pivot).y);
    forEachItem([&](Node& child, const Rect& bounds) {
        Vec3 position = child.localPosition();
        // Moves by the gap between the item's bounds and the edge, so the node's origin may lie
        // anywhere among its widgets: a top at 5 goes up by 12 to reach 17.
        position[axis] += edge - (horizontal ? bounds.min.x : bounds.max.y);
        child.setLocalPosition(position);
        edge += (bounds.size()[axis] + spacing) * (horizontal ? 1 : -1);
    });
    // An automatic table may come here in every frame, and would make the view measure its content
    // again each time.
    if (!automatic) TellScrollView(node());
}

void Table::LateStep() {
    // A pending request is served even under a static panel, which only stops the automatic work.
    if (pending || (automatic && !Panel::HoldsStill(node()))) Reposition();
}

ENGINE_COMPONENT(Anchor);

void Anchor::Describe(Type<Anchor>& type) {
    type.Order(kFollowingOrder)
        .Field("side", &Anchor::side)
        .Field("pixelOffset", &Anchor::pixelOffset)
        .Field("container", &Anchor::container)
        .Message("Reposition", &Anchor::Reposition);
}

void Anchor::Reposition() {
    const Ref<Root> root = node().GetInParents<Root>();
    if (!root || !enabled()) return;
    const Node& space = container ? container->node() : root->node();
    const Vec2 point = (container ? container->rect() : root->area()).At(FractionOf(side)) + pixelOffset;
    // The point is in the root's or the container's space, so it goes through the world into the
    // space of this node's parent.
    const Vec3 local = node().parent()->ToLocal(space.ToWorld({point, 0}));
    node().setLocalPosition({local.x, local.y, node().localPosition().z});
}

void Anchor::LateStep() {
    if (!Panel::HoldsStill(node())) Reposition();
}

ENGINE_COMPONENT(Follower);

void Follower::Describe(Type<Follower>& type) { type.Order(kFollowingOrder).Field("target", &Follower::target); }

void Follower::LateStep() {
    const Vec3 own = node().localPosition();
    // The number is copied between local spaces, so the two nodes line up in the world only if
    // their parents do.
    node().setLocalPosition({target->localPosition().x, own.y, own.z});
}

}  // namespace engine
