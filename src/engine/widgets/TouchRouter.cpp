/*
 * Turns one finger's touch into messages to the area under it, or into the dragging of a scroll
 * view. `Step` stores the new position and runs the handler for the touch's phase. A press
 * remembers its area and the view it could scroll; moving past the threshold turns it into a
 * scroll, which rules out a click. `Release` clears that state and may be called when nothing is
 * pressed.
 */
#include "engine/widgets/TouchRouter.h"

#include "engine/core/ClassWide.h"
#include "engine/platform/Input.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Root.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Stacking.h"
#include "engine/widgets/TouchArea.h"

namespace engine {
namespace {

/// Any receiver may destroy the area, or replace the handler that is running.
template <class... Value>
void Notify(Ref<TouchArea> area, std::string_view message, std::function<void(Value...)> TouchArea::*handler,
            Value... value) {
    if (!area) return;
    area->node().Send(message, Argument{value...});
    if (!area) return;
    // The handler runs from a copy, so replacing the member does not destroy the function in
    // mid-call.
    if (const auto call = *area.*handler) area->Guarded([&] { call(value...); });
}

bool Covers(const Stacked<TouchArea>& area, Vec2 pixel) {
    const Rect box = PartInView(area);
    return !box.empty() && box.Contains(area.root->node().ToLocal(area.root->FromScreen(pixel)));
}

void DragByPixels(ScrollView& view, Vec2 from, Vec2 to) {
    const Ref<Root> root = view.node().GetInParents<Root>();
    const Ref<Node> parent = view.node().parent();
    // Both points are converted before subtracting, so offsets cancel out and the scale between
    // pixels and the parent's units remains.
    if (root && parent) view.Drag(parent->ToLocal(root->FromScreen(to)) - parent->ToLocal(root->FromScreen(from)));
}

}  // namespace

TouchRouter& TouchRouter::Instance() { return ProcessInstance<TouchRouter>(); }

Ref<TouchArea> TouchRouter::Pick(Vec2 pixel) {
    const std::vector<Stacked<TouchArea>> areas = BackToFront<TouchArea>();
    // The list is back to front, so the search runs from its end.
    const auto hit = std::find_if(areas.rbegin(), areas.rend(), [pixel](const auto& a) { return Covers(a, pixel); });
    return hit == areas.rend() ? nullptr : hit->item;
}

void TouchRouter::Step() {
    const std::optional<Touch> touch = Input::touch();
    if (!touch || touch->fromKeys) return Release(false);

    const Vec2 before = std::exchange(position, touch->position);
    switch (touch->phase) {
        case TouchPhase::Began: return Press();
        case TouchPhase::Moved:
        case TouchPhase::Stationary: return Move(before);
        // `IsClick` is evaluated before `Release` clears the press that it looks at.
        case TouchPhase::Ended: return Release(IsClick());
        case TouchPhase::Canceled: return Release(false);
    }
}

void TouchRouter::Press() {
    // Closes a press whose end was not seen, so its area still gets its "OnPress" with false.
    Release(false);
    pressedAt = position;
    pressed = Pick(position);
    if (!pressed) return;
    view = ScrollView::DraggedBy(pressed->node());
    if (view && view->isCoasting()) {
        pressed = nullptr;  // A finger that catches a list in flight stops it, and presses nothing.
        return BeginScrolling();
    }
    Hover(pressed);
    Notify(pressed, "OnPress", &TouchArea::pressHandler, true);
}

void TouchRouter::Move(Vec2 from) {
    if (view && !view->activeAndEnabled()) view = nullptr;
    // Measured from where the press began, and only along axes that scroll: in a vertical list, 30
    // pixels sideways and 8 down start nothing. The drag then begins with this frame's movement,
    // and the earlier distance is not made up.
    if (view && !scrolling && glm::length(view->AlongFreeAxes(position - pressedAt)) > dragThreshold) BeginScrolling();
    if (view && scrolling) DragByPixels(*view, from, position);
    if (pressed && from != position) Hover(scrolling ? nullptr : Pick(position));
}

void TouchRouter::BeginScrolling() {
    scrolling = true;
    view->BeginDrag();
    if (pressed) pressed->node().Send("OnScrollBegan");
}

void TouchRouter::Release(bool clicks) {
    // The state is moved out before anything is notified, so a repeated call has nothing left to
    // end.
    const Ref<TouchArea> area = std::exchange(pressed, nullptr);
    const Ref<ScrollView> dragged = std::exchange(view, nullptr);
    if (std::exchange(scrolling, false) && dragged) dragged->Guarded([&] { dragged->EndDrag(); });
    Notify(area, "OnPress", &TouchArea::pressHandler, false);
    if (clicks) Notify(area, "OnClick", &TouchArea::clickHandler);
    Hover(nullptr);
}

void TouchRouter::Hover(Ref<TouchArea> area) {
    if (area == hovered) return;
    if (const Ref<TouchArea> left = std::exchange(hovered, area)) left->node().Send("OnHover", false);
    // Checked only now, because the receiver of the message above may have destroyed this area.
    if (area) area->node().Send("OnHover", true);
}

/// An area that has been covered or switched off since the press gets no click.
bool TouchRouter::IsClick() const {
    // Without a press, `Pick` finding nothing would compare equal to it and count as a click.
    if (!pressed || scrolling) return false;
    // A finger pressed at (100, 50) and lifted at (106, 58) has slipped exactly 10 pixels, which
    // still clicks if the area is frontmost at the pressed point.
    return Pick(position) == pressed ||
           (glm::distance(position, pressedAt) <= clickThreshold && Pick(pressedAt) == pressed);
}

}  // namespace engine
