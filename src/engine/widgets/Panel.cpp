/*
 * Scrolls a panel's content beneath its clip, and passes requests for layout down the tree.
 */
#include "engine/widgets/Panel.h"

#include "engine/scene/Type.h"

namespace engine {

ENGINE_COMPONENT(Panel);

void Panel::Describe(Type<Panel>& type) {
    type.Field("band", &Panel::band)
        .Field("depth", &Panel::depth)
        .Field("alpha", &Panel::alpha)
        .Field("clipSize", &Panel::clipSize)
        .Field("clipCenter", &Panel::clipCenter)
        .Field("clipOffset", &Panel::clipOffset)
        .Field("widgetsAreStatic", &Panel::widgetsAreStatic);
}

void Panel::Scroll(Vec2 by) {
    node().setLocalPosition(node().localPosition() + Vec3(by, 0));
    // The clip is in the node's moving space: a scroll by (0, 30) needs an offset of (0, -30) to
    // keep it in place.
    clipOffset -= by;
}

void Panel::Refresh() { node().Broadcast("Reposition"); }

bool Panel::HoldsStill(const Node& node) {
    const Ref<Panel> panel = node.GetInParents<Panel>();
    return panel && panel->widgetsAreStatic;
}

}  // namespace engine
