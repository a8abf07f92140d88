/*
 * Moves a scroll view so that one child of this node comes to the middle of the panel's clip.
 * Enabling, the end of a drag, a direct request and a tap each choose a child, note it as selected
 * and usually hand it to SpringTo. When that spring ends, selected is copied to settled, which
 * lets a tap tell a resting child from one still on its way. The moving entry points first pass
 * FindScrollView, which looks up the view once and hooks its drag event.
 */
#include "ui/widgets/CenterOnChild.h"

#include "engine/core/Log.h"
#include "engine/platform/Display.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Spring.h"
#include "foundation/options/DeviceInfo.h"

using namespace engine;

namespace {

constexpr double kSpringStrength = 8;
constexpr double kCoastingShare = 0.1;

/// How many units the picture is wide, and how far from its left edge a carousel's clip begins.
struct Span {
    double width;
    double margin;
};
constexpr Span kPhoneSpan{320, 16};
constexpr Span kTabletSpan{384, 48};

// On a phone whose display is 640 pixels wide, a tap at pixel 320 gives 320 * 320 / 640 - 16 = 144
// units from the clip's left edge.
double UnitsIntoClip(double pixelX) {
    const Span span = DeviceInfo::Instance().formFactor == DeviceInfo::FormFactor::iPad ? kTabletSpan : kPhoneSpan;
    return pixelX * span.width / Display::width() - span.margin;
}

/// The first of equals; inactive children count too.
template <class Distance>
Ref<Node> NearestChild(const Node& parent, Distance distance) {
    const std::vector<Ref<Node>> children = parent.children();
    // The empty case must come first, since min_element would return the end iterator, which can't
    // be dereferenced.
    return children.empty() ? nullptr : *std::ranges::min_element(children, {}, distance);
}

}  // namespace

ENGINE_COMPONENT(CenterOnChild);

void CenterOnChild::Recenter() {
    if (!FindScrollView()) return;
    // Taking the momentum stops the view from coasting against the spring. A momentum of 30 with a
    // momentumAmount of 10 gives 30 * 10 * 0.1 = 30 units; the point lies that far on the opposite
    // side, because the content moves toward the centre.
    const Vec2 coasting = std::exchange(view->momentum, {0, 0}) * view->momentumAmount * kCoastingShare;
    const Vec3 point = ViewCenter() - Vec3(coasting, 0);
    selected = NearestChild(node(), [point](Ref<Node> child) { return glm::distance(child->position(), point); });
    if (selected) SpringTo(*selected);
}

void CenterOnChild::CenterOnTransform(Ref<Node> target, bool instant) {
    if (!FindScrollView() || !target || target->parent().get() != &node()) return;
    view->momentum = {0, 0};
    selected = target;
    if (!instant) return SpringTo(*target);

    // A spring that is still under way, such as the one from enabling, would carry the view off again.
    if (const Ref<PanelSpring> spring = view->node().Get<PanelSpring>()) spring->SetEnabled(false);
    // A child 50 units right of the centre needs the view moved by -50.
    view->MoveRelative(-OffsetTo(*target));
    view->UpdateScrollBar();
}

bool CenterOnChild::CenterOnClosestChildAtPosition(Vec2 clickPositionOnScreen) {
    if (!FindScrollView()) return false;
    // Adding the clip's left edge makes x comparable with the children's local x, so both must
    // count in the same units.
    const double x = view->panel()->finalClip().min.x + UnitsIntoClip(clickPositionOnScreen.x);
    const Ref<Node> tapped =
        NearestChild(node(), [x](Ref<Node> child) { return std::abs(child->localPosition().x - x); });
    if (!tapped) return false;
    // Both must hold: a selected child whose spring is still running gets a new spring, and the
    // call still returns true below.
    if (tapped == selected && tapped == settled) return true;

    characterWasClicked = true;
    settled = nullptr;
    SpringTo(*tapped);
    // The exchange yields the former selection, so tapping A while B is selected returns false and
    // leaves A selected.
    return std::exchange(selected, tapped) == tapped;
}

bool CenterOnChild::CenterOnClosestChildAtPosition_Pro(Ref<Node> child) {
    selected = child;
    return true;
}

void CenterOnChild::OnDragFinished() {
    if (enabled()) Recenter();
}

bool CenterOnChild::FindScrollView() {
    if (!view) {
        view = node().GetInParents<ScrollView>();
        if (!view) {
            Log::Warning("CenterOnChild requires ScrollView on a parent object in order to work");
            SetEnabled(false);
            return false;
        }
        // Hooked once, when the view is first found. The callback tests its reference before using
        // it, as the view may report a drag after this component is gone.
        view->onDragFinished = [self = Ref<CenterOnChild>(this)] {
            if (self) self->OnDragFinished();
        };
    }
    // Callers read the panel's clip without a further check, so a view without a panel counts as
    // not found.
    return static_cast<bool>(view->panel());
}

/// In the world.
Vec3 CenterOnChild::ViewCenter() const { return view->node().ToWorld({view->panel()->finalClip().center(), 0}); }

Vec2 CenterOnChild::OffsetTo(const Node& child) const {
    return view->AlongFreeAxes(Vec2(view->node().ToLocal(child.position())) - view->panel()->finalClip().center());
}

void CenterOnChild::SpringTo(const Node& child) {
    // With the view at x = -100 and the child 50 right of the centre, the goal is -150.
    const Vec3 goal = view->node().localPosition() - Vec3(OffsetTo(child), 0);
    PanelSpring::Begin(view->node(), goal, kSpringStrength).onFinished = [self = Ref<CenterOnChild>(this)] {
        if (self) self->OnStringFinished();
    };
}
