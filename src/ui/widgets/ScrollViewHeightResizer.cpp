/*
 * Computes a list's height as the root's height minus the fixed parts, then sizes the panel's
 * clip, the touch area and the scroll bar to match. The layout runs at start, earlier if a getter
 * needs its result, and again in Step when rearrange is set. The first complete layout also adds
 * the touch blockers, and isCalculated records that it has happened.
 */
#include "ui/widgets/ScrollViewHeightResizer.h"

#include "engine/core/Log.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Bars.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Root.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchArea.h"
#include "ui/widgets/Placement.h"

using namespace engine;

ENGINE_COMPONENT(ScrollViewHeightResizer);

void ScrollViewHeightResizer::Describe(Type<ScrollViewHeightResizer>& type) {
    using Self = ScrollViewHeightResizer;
    type.Field("_scrollBar", &Self::scrollBar)
        .Field("_scrollCollider", &Self::scrollCollider)
        .Field("_scrollPanel", &Self::scrollPanel)
        .Field("_grid", &Self::grid)
        .Field("_staticObjectsHeight", &Self::staticObjectsHeight)
        .Field("_centerOffset", &Self::centerOffset)
        .Field("_addTopCollider", &Self::addTopCollider)
        .Field("_addBottomcollider", &Self::addBottomCollider)
        .Field("_zDepth", &Self::zDepth);
}

Rect ScrollViewHeightResizer::clipping() {
    if (!isCalculated) RearrangeWidgets();
    return scrollPanel->finalClip();
}

Vec3 ScrollViewHeightResizer::scrollPanelPosition() {
    if (!isCalculated) RearrangeWidgets();
    return scrollPanel->node().localPosition();
}

void ScrollViewHeightResizer::Started() {
    // A request made before the start is met by the layout that follows.
    rearrange = false;
    RearrangeWidgets();
}

void ScrollViewHeightResizer::Step() {
    if (!std::exchange(rearrange, false)) return;
    Log::Info("ScrollViewResizer update (rearrange) {}", node().name());
    RearrangeWidgets();
}

bool ScrollViewHeightResizer::CheckReferences() const {
    const auto check = [](const auto& reference, std::string_view name) {
        if (!reference) Log::Error("{} not set in ScrollViewHeightResizer", name);
        return static_cast<bool>(reference);
    };
    // A list evaluates all four checks, so every missing reference is logged; joining them with &&
    // would stop at the first.
    return std::min({check(scrollBar, "ScrollBar"), check(scrollCollider, "ScrollCollider"),
                     check(scrollPanel, "ScrollPanel"), check(grid, "Grid")});
}

void ScrollViewHeightResizer::RearrangeWidgets() {
    if (!CheckReferences()) return;
    const Ref<Root> root = NavigatorRoot();
    if (!root) return Log::Warning("Root is not set in the UIScreenController");

    // A manualHeight of 480 with 100 units of fixed parts leaves 380 for the list.
    const double height = root->manualHeight - staticObjectsHeight;
    scrollPanel->clipSize.y = height;
    // Offsets the node against the clip's own offset, so the two cancel out vertically.
    SetLocalY(scrollPanel->node(), -scrollPanel->clipOffset.y);
    SetLocalY(*grid, 0);

    const int halfRoot = root->manualHeight / 2;
    // With a manualHeight of 480 and a centerOffset of 20, the middle lies at 260.
    const double middle = centerOffset + halfRoot;
    const Vec3 scale = scrollCollider->localScale();
    SetLocalY(*scrollCollider, middle);
    scrollCollider->setLocalScale({scale.x, height, scale.z});

    const int barHeight = RoundToInt(height);
    const int halfBar = barHeight / 2;
    const Ref<ScrollBar> bar = scrollBar->Get<ScrollBar>();
    bar->background->setHeight(barHeight);
    bar->foreground->setHeight(barHeight);
    SetLocalY(*scrollBar, halfBar);

    // Later layouts stop here, so blockers are added once and keep their first place and size. A
    // layout that failed above leaves the flag false, and the next one tries again.
    if (std::exchange(isCalculated, true)) return;
    // With a middle of 260 and a height of 380, the list spans 70 to 450: the top blocker covers
    // 450 to 480, the bottom one 0 to 70.
    if (addTopCollider) AddBlocker("TopScrollBlocker", middle + height / 2, root->manualHeight, *root);
    if (addBottomCollider) AddBlocker("BottomScrollBlocker", 0, middle - height / 2, *root);
}

void ScrollViewHeightResizer::AddBlocker(std::string name, double bottom, double top, const Root& root) {
    Node& blocker = Scene::Create(std::move(name), node());
    blocker.setLocalPosition({0, (bottom + top) / 2, node().localPosition().z});
    // A list that reaches past the edge would give a negative height, which becomes 0.
    blocker.setLocalScale({root.area().size().x, std::max(top - bottom, 0.0), 1});
    const Ref<TouchArea> area = blocker.Add<TouchArea>();
    // One unit each way, so the node's scale alone sets the blocked area.
    area->size = {1, 1};
    // The sign is turned because a lower zDepth is nearer the viewer, so it yields the higher
    // depth.
    area->depth = RoundToInt(-zDepth);
}
