/*
 * Builds a strip of slots by cloning a template under the grid, and copies the panel's x to a
 * separate anchor so that whatever hangs there scrolls along. A fill is a run of `AddSlot` calls
 * followed by one `LayOut`; `Clear` undoes it for the next fill. The `OverlayIndex` put on each
 * slot leads from the centred node back to a slot number.
 */
#include "screens/shop/Carousel.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Spring.h"
#include "presentation/model/Mounting.h"
#include "presentation/stage/ModelScalers.h"
#include "ui/widgets/CenterOnChild.h"

using namespace engine;

Carousel::Carousel(Ref<Node> anchor, Ref<Grid> grid, Ref<Panel> panel, Ref<Node> slotTemplate)
    : anchor(anchor),
      grid(grid),
      panel(panel),
      slotTemplate(slotTemplate),
      centering(grid->node().Get<CenterOnChild>()) {}

std::string Carousel::Numbered(int index, std::string_view name) { return fmt::format("{:03}{}", index, name); }

void Carousel::AddSlot(std::string_view name) {
    Node& added = Scene::AddChild(grid->node(), *slotTemplate);
    // The name and the index both read `size()` before the push, so the first slot gets 0 in each.
    added.setName(Numbered(size(), name));
    added.SetActive(true);
    const Ref<OverlayIndex> place = added.Add<OverlayIndex>();
    place->index = size();
    slots.push_back(place);
}

void Carousel::LayOut() {
    MoveToMenuLayer(*anchor);
    grid->Reposition();
}

void Carousel::Clear() {
    slots.clear();
    grid->node().DestroyChildren();
    centering->ClearCenterObject();
    // The spring goes before the position is reset, or it could pull the panel away again.
    if (const Ref<PanelSpring> spring = panel->node().Get<PanelSpring>()) spring->Destroy();
    panel->node().setLocalPosition(kZero);
    panel->clipOffset = {0, 0};
    MoveAnchorWithView();
}

double Carousel::cellWidth() const { return grid->cellWidth; }

Ref<Node> Carousel::slot(int index) const {
    if (index >= 0 && index < size()) return slots[index]->node();
    Log::Error("The carousel has no slot {}", index);
    return {};
}

std::optional<int> Carousel::selectedIndex() const {
    const Ref<Node> selected = centering->centeredObject();
    return selected ? std::optional(selected->Get<OverlayIndex>()->index) : std::nullopt;
}

void Carousel::JumpTo(int index) {
    // Instant, so the panel already stands at its final x when the anchor copies it.
    centering->CenterOnTransform(slot(index), /*instant=*/true);
    MoveAnchorWithView();
}

double Carousel::scrolled() const { return -anchor->localPosition().x; }

Vec3 Carousel::ScaleOf(int index, double middle, double largest, double smallest) const {
    constexpr double kReachInSlots = 1.5;
    // With cells 200 wide and `middle` at 300, the view is at 1.5 slots: slot 3 is 1.5 away, which
    // gives 1 and so `smallest`.
    return Vec3{SmoothStep(largest, smallest, std::abs(middle / cellWidth() - index) / kReachInSlots)};
}

/// The anchor's follower would get there a frame late.
void Carousel::MoveAnchorWithView() {
    Vec3 position = anchor->localPosition();
    position.x = panel->node().localPosition().x;
    anchor->setLocalPosition(position);
}
