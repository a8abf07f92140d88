#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/widgets/Rect.h"

namespace engine {

/// Orders, fades and clips all the widgets and touch areas at and under its node.
class Panel final : public Component {
public:
    static void Describe(Type<Panel>& type);

    /// The clip in this node's space: where it was authored, and where it is after scrolling.
    Rect baseClip() const { return Rect::Around(clipCenter, clipSize); }
    Rect finalClip() const { return Rect::Around(clipCenter + clipOffset, clipSize); }
    bool clips() const { return !baseClip().empty(); }
    /// Moves the node and its content while the clip stays where it is on the screen.
    void Scroll(Vec2 by);

    /// Lays out the anchors, grids and tables under it now.
    void Refresh();
    /// Whether the nearest panel at or above `node` is static.
    static bool HoldsStill(const Node& node);

    /// A higher band is in front whatever its depths; a panel with none is in its parent's.
    std::optional<int> band;
    /// Within a band. A panel is never behind the one that it is in.
    int depth = 0;
    double alpha = 1;
    /// A size of 0 clips nothing.
    Vec2 clipSize{0, 0};
    Vec2 clipCenter{0, 0};
    Vec2 clipOffset{0, 0};
    /// Spares the anchors and tables under it their work each frame.
    bool widgetsAreStatic = false;
};

}  // namespace engine
