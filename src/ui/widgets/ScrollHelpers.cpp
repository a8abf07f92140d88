/*
 * Holds small helpers for scrolling panels. Two of them round positions in each frame, one to
 * pixels and one to units. Another forwards a tap and shares the tapped node through a class-wide
 * reference while the message is being handled. The last keeps a panel's widgets non-static for
 * some frames before marking them static.
 */
#include "ui/widgets/ScrollHelpers.h"

#include "engine/core/Log.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Root.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TouchRouter.h"

using namespace engine;

namespace {

ClassWide<Ref<Node>> tappedSlot;

Vec2 Rounded(Vec2 v) { return {RoundToInt(v.x), RoundToInt(v.y)}; }

}  // namespace

ENGINE_COMPONENT(ScrollPanelPixelPerfect);

void ScrollPanelPixelPerfect::Step() {
    const double pixelsPerUnit = node().GetInParents<Root>()->pixelsPerUnit();
    const double y = node().localPosition().y;
    // At 2 pixels per unit, a y of 10.3 is 20.6 pixels, rounds to 21 and becomes 10.5, so the view
    // moves by 0.2.
    node().Get<ScrollView>()->MoveRelative({0, RoundToInt(y * pixelsPerUnit) / pixelsPerUnit - y});
}

ENGINE_COMPONENT(PanelPixelFix);

void PanelPixelFix::Describe(Type<PanelPixelFix>& type) { type.Field("panel", &PanelPixelFix::panel); }

void PanelPixelFix::LateStep() {
    if (!panel) return;
    const Vec3 position = panel->node().localPosition();
    panel->node().setLocalPosition({Rounded(position), position.z});
    panel->clipCenter = Rounded(panel->clipCenter);
    panel->clipSize = Rounded(panel->clipSize);
}

ENGINE_COMPONENT(UIScrollClick);

void UIScrollClick::Describe(Type<UIScrollClick>& type) {
    type.Field("target", &UIScrollClick::target).Message("OnClick", &UIScrollClick::OnClick);
}

Ref<Node> UIScrollClick::TappedSlot() { return *tappedSlot; }

void UIScrollClick::OnClick() {
    if (!target) return;
    // Set only around the send, so a receiver must read TappedSlot while handling the message, not
    // later.
    tappedSlot = node();
    target->Send("ScrollClicked", TouchRouter::Instance().touchPosition());
    tappedSlot = nullptr;
}

ENGINE_COMPONENT(UIPanelStaticDelayer);

void UIPanelStaticDelayer::Describe(Type<UIPanelStaticDelayer>& type) {
    type.Field("framesToWait", &UIPanelStaticDelayer::framesToWait)
        .Field("refreshOnEnable", &UIPanelStaticDelayer::refreshOnEnable);
}

Routine UIPanelStaticDelayer::SetStaticDelayed(int delayFrames, Ref<Panel> panel) {
    // With 2 frames the panel is refreshed twice and turns static in the third; with 0 it turns
    // static at once, without a refresh.
    for (int frame = 0; frame < delayFrames; ++frame) {
        panel->Refresh();
        co_await NextFrame{};
    }
    panel->widgetsAreStatic = true;
}

void UIPanelStaticDelayer::Created() {
    if (!node().Get<Panel>()) return Log::Warning("UIPanelStaticDelayer on {} is not on a panel", node().name());
    // Returning here or above leaves inited false, which keeps a later enabling from ordering a
    // delay.
    if (framesToWait < 0) return Log::Error("UIPanelStaticDelayer.framesToWait can not be less than 0");
    OrderDelay();
    inited = true;
}

void UIPanelStaticDelayer::Enabled() {
    if (refreshOnEnable && inited) OrderDelay();
}

void UIPanelStaticDelayer::OrderDelay() {
    const Ref<Panel> panel = node().Get<Panel>();
    // Cleared before the wait, so that the widgets aren't treated as static while the panel is
    // refreshed.
    panel->widgetsAreStatic = false;
    StartRoutine(SetStaticDelayed(framesToWait, panel));
}
