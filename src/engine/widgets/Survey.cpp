/*
 * Reports what is on screen by asking the same stacking and picking code that the touch router
 * uses. Positions go from the visible part of an area in its root's space, through world space, to
 * a pixel.
 */
#include "engine/widgets/Survey.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Root.h"
#include "engine/widgets/Stacking.h"
#include "engine/widgets/TouchArea.h"
#include "engine/widgets/TouchRouter.h"

namespace engine {
namespace {

Vec2 MiddlePixel(const Stacked<TouchArea>& area) {
    return area.root->ToScreen(area.root->node().ToWorld({PartInView(area).center(), 0}));
}

}  // namespace

std::vector<std::string> VisibleLabels() {
    std::vector<std::string> texts;
    for (const Stacked<Widget>& widget : BackToFront<Widget>()) {
        const auto* label = dynamic_cast<const Label*>(widget.item);
        // A label's own alpha is multiplied in here, because the stacked value covers only the
        // panels above it.
        if (label && widget.alpha * label->alpha() > 0 && !label->text().empty() && !PartInView(widget).empty()) {
            texts.push_back(label->plainText());
        }
    }
    return texts;
}

std::vector<Ref<Node>> ReachableButtons() {
    std::vector<Ref<Node>> buttons;
    for (const Stacked<TouchArea>& area : BackToFront<TouchArea>()) {
        // An area fully out of view needs no check of its own, as `Pick` does not return one. Each
        // `Pick` gathers and sorts all the areas again, so the cost grows with the square of their
        // number.
        if (TouchRouter::Pick(MiddlePixel(area)).get() == area.item) buttons.push_back(area.item->node());
    }
    return buttons;
}

std::optional<Vec2> ScreenCenter(const Node& node) {
    for (const Stacked<TouchArea>& area : BackToFront<TouchArea>()) {
        if (&area.item->node() == &node && !PartInView(area).empty()) return MiddlePixel(area);
    }
    const Ref<Root> root = node.GetInParents<Root>();
    if (!root) return std::nullopt;
    return root->ToScreen(node.ToWorld({WidgetBounds(node).value_or(Rect{}).center(), 0}));
}

}  // namespace engine
