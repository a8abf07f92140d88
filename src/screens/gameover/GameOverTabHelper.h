#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// The game-over screen's two tabs. Each has one node for when it is chosen, which holds its page, and one for when it
/// is not.
class GameOverTabHelper final : public engine::Component {
public:
    static void Describe(engine::Type<GameOverTabHelper>& type);

    void LeaderhelmTapped() { Select(/*topRun=*/false); }
    void TopRunTapped() { Select(/*topRun=*/true); }

private:
    void Created() override { LeaderhelmTapped(); }
    void Enabled() override { MakeRoomForFlag(); }
    void Select(bool topRun);
    void MakeRoomForFlag();

    engine::Ref<engine::Node> _leaderhelmTabActive;
    engine::Ref<engine::Node> _leaderhelmTabInactive;
    engine::Ref<engine::Label> _leaderhelmTabLabel;
    engine::Ref<engine::Node> _toprunTabActive;
    engine::Ref<engine::Node> _toprunTabInactive;
    /// Has an anchor.
    engine::Ref<engine::Label> _toprunTabLabel;
    engine::Ref<engine::Sprite> _toprunTabFlag;
    double toprunLabelPixelOffsetX = 14;
    double toprunLabelPixelOffsetY = -2;
};
