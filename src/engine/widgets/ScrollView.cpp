#include "engine/widgets/ScrollView.h"

#include "engine/scene/Type.h"
#include "engine/widgets/Bars.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Spring.h"
#include "engine/widgets/Widget.h"

namespace engine {
namespace {

/// In units a frame: below the first the content stops, and above the second a touch catches it.
constexpr double kRestingSpeed = 0.05;
constexpr double kCoastingSpeed = 2;
/// The share of the finger's latest movement in the momentum; the rest is from earlier frames.
constexpr double kFingerWeight = 0.4;
/// Beyond its ends the content follows the finger half as far at this many units, and ever less further out.
constexpr double kSlack = 20;
/// The shares of the momentum and of the way back that one frame beyond the ends takes.
constexpr double kBraking = 0.4;
constexpr double kReturning = 0.2;

}  // namespace

ENGINE_COMPONENT(ScrollView);

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Field("canMoveHorizontally", &ScrollView::canMoveHorizontally)
        .Field("canMoveVertically", &ScrollView::canMoveVertically)
        .Field("bounded", &ScrollView::bounded)
        .Field("padding", &ScrollView::padding)
        .Field("momentumAmount", &ScrollView::momentumAmount)
        .Field("scrollBar", &ScrollView::scrollBar)
        .Message("ResetPosition", &ScrollView::ResetPosition);
}

Ref<ScrollView> ScrollView::DraggedBy(const Node& node) {
    const Ref<DragForwarder> forwarder = node.Get<DragForwarder>();
    return forwarder && forwarder->scrollView ? forwarder->scrollView : node.GetInParents<ScrollView>();
}

Ref<Panel> ScrollView::panel() const { return node().Get<Panel>(); }

Vec2 ScrollView::AlongFreeAxes(Vec2 by) const { return {canMoveHorizontally ? by.x : 0, canMoveVertically ? by.y : 0}; }

void ScrollView::MoveRelative(Vec2 by) { panel()->Scroll(by); }

void ScrollView::ResetPosition() {
    StopMoving();
    InvalidateBounds();
    MoveRelative(AlongFreeAxes(panel()->finalClip().At({0, 1}) - ContentBounds().At({0, 1})));
}

void ScrollView::UpdateScrollBar() {
    if (!scrollBar) return;
    const Rect content = ContentBounds();
    const Rect clip = panel()->finalClip();
    const double height = std::max(content.size().y, 1.0);
    scrollBar->Show((content.max.y - clip.max.y) / height, clip.size().y / height);
}

bool ScrollView::isCoasting() const { return glm::length(momentum) > kCoastingSpeed; }

void ScrollView::BeginDrag() {
    StopMoving();
    InvalidateBounds();
    dragging = true;
}

void ScrollView::Drag(Vec2 by) {
    by = AlongFreeAxes(by);
    const Vec2 back = WayBack();
    if (glm::dot(by, back) < 0) by *= kSlack / (kSlack + glm::length(back));
    MoveRelative(by);
    momentum = Lerp(momentum, by, kFingerWeight);
}

void ScrollView::EndDrag() {
    if (std::exchange(dragging, false) && onDragFinished) onDragFinished();
}

void ScrollView::Disabled() {
    dragging = false;
    momentum = {0, 0};
}

void ScrollView::LateStep() {
    if (!dragging) Coast();
    UpdateScrollBar();
}

void ScrollView::CheckContent() const {
    if (!panel() || !panel()->clips()) throw Error("a scroll view needs a Panel with a clipSize on its node");
}

void ScrollView::Coast() {
    const Vec2 back = WayBack();
    const bool isBeyond = glm::length(back) > kRestingSpeed;
    if (glm::length(momentum) < kRestingSpeed) momentum = {0, 0};
    if (!isBeyond && momentum == Vec2{0, 0}) return;
    MoveRelative(momentum + back * kReturning);
    momentum *= 1 - (isBeyond ? kBraking : Clamp01(10 / momentumAmount));
}

void ScrollView::StopMoving() {
    momentum = {0, 0};
    if (const Ref<PanelSpring> spring = node().Get<PanelSpring>()) spring->SetEnabled(false);
}

/// In the node's own space. Content smaller than the clip counts as filling it, from the top left.
Rect ScrollView::ContentBounds() {
    if (!cachedBounds) cachedBounds = WidgetBounds(node());
    if (!cachedBounds) return panel()->finalClip();
    const Vec2 topLeft = cachedBounds->At({0, 1}) + Vec2{-padding, padding};
    const Vec2 size = glm::max(cachedBounds->size() + 2 * padding, panel()->clipSize);
    return {topLeft - Vec2{0, size.y}, topLeft + Vec2{size.x, 0}};
}

/// The shortest move that brings the content's ends back to the clip's edges.
Vec2 ScrollView::WayBack() {
    if (!bounded) return {0, 0};
    const Rect content = ContentBounds();
    const Rect clip = panel()->finalClip();
    return AlongFreeAxes(glm::min(clip.min - content.min, 0.0) + glm::max(clip.max - content.max, 0.0));
}

ENGINE_COMPONENT(DragForwarder);

void DragForwarder::Describe(Type<DragForwarder>& type) { type.Field("scrollView", &DragForwarder::scrollView); }

}  // namespace engine
