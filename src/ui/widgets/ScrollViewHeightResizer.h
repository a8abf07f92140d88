#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Rect.h"

namespace engine {
class Panel;
class Root;
}  // namespace engine

/// Fits a vertical list to the height that the fixed parts of its screen leave, and blocks touches above and below
/// it. Heights count from the bottom of the picture, where its node should stand.
class ScrollViewHeightResizer final : public engine::Component {
public:
    static void Describe(engine::Type<ScrollViewHeightResizer>& type);

    /// These two lay out first, if that has not happened yet.
    engine::Rect clipping();
    engine::Vec3 scrollPanelPosition();

    /// Of the fixed parts.
    double Height() const { return staticObjectsHeight; }
    void SetHeight(double height) { staticObjectsHeight = height; }

    /// Asks for a new layout in the next frame.
    bool rearrange = false;

private:
    void Started() override;
    void Step() override;
    bool CheckReferences() const;
    void RearrangeWidgets();
    void AddBlocker(std::string name, double bottom, double top, const engine::Root& root);

    engine::Ref<engine::Node> scrollBar;
    /// The list's touch area, one unit high: its scale gives it its height.
    engine::Ref<engine::Node> scrollCollider;
    engine::Ref<engine::Panel> scrollPanel;
    engine::Ref<engine::Node> grid;
    double staticObjectsHeight = 0;
    double centerOffset = 0;
    bool addTopCollider = false;
    bool addBottomCollider = false;
    /// Of the blockers; nearer the viewer is lower.
    double zDepth = 0;
    bool isCalculated = false;
};
