#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ScrollView;
}

/// Keeps a carousel centred on one of its node's children, the selected one. The node lies inside a scroll view.
class CenterOnChild final : public engine::Component {
public:
    /// The child that is centred, or on its way there.
    engine::Ref<engine::Node> centeredObject() const { return selected; }
    void ClearCenterObject() { selected = nullptr; }
    void CharacterFocusedFromClick() { characterWasClicked = false; }

    /// Springs to the child nearest to where the view would coast.
    void Recenter();
    /// Anything but a direct child is ignored.
    void CenterOnTransform(engine::Ref<engine::Node> target, bool instant);
    /// Springs to the child nearest a tap, and tells whether it was the selected one already.
    bool CenterOnClosestChildAtPosition(engine::Vec2 clickPositionOnScreen);
    /// Selects without moving.
    bool CenterOnClosestChildAtPosition_Pro(engine::Ref<engine::Node> child);

    bool characterWasClicked = false;

private:
    void Enabled() override { Recenter(); }
    void OnDragFinished();
    void OnStringFinished() { settled = selected; }

    bool FindScrollView();
    engine::Vec3 ViewCenter() const;
    engine::Vec2 OffsetTo(const engine::Node& child) const;
    void SpringTo(const engine::Node& child);

    engine::Ref<engine::ScrollView> view;
    engine::Ref<engine::Node> selected;
    /// The child on which the last spring came to rest.
    engine::Ref<engine::Node> settled;
};
