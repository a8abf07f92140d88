#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

class CenterOnChild;
class OverlayIndex;

namespace engine {
class Grid;
class Panel;
}  // namespace engine

/// A strip of models to choose from. Unseen slots in a scroll view take the touches, and the models, which are not
/// widgets, go along under an anchor that follows the view.
class Carousel {
public:
    /// In front of the widgets' plane by this much.
    static constexpr double kModelDepth = 50;

    Carousel() = default;
    Carousel(engine::Ref<engine::Node> anchor, engine::Ref<engine::Grid> grid, engine::Ref<engine::Panel> panel,
             engine::Ref<engine::Node> slotTemplate);

    /// "004rocco".
    static std::string Numbered(int index, std::string_view name);

    void AddSlot(std::string_view name);
    /// Once all the slots and models are there.
    void LayOut();
    /// Destroys the slots and scrolls back to the start.
    void Clear();

    int size() const { return static_cast<int>(slots.size()); }
    double cellWidth() const;
    /// Empty, with an error logged, when there is no such slot.
    engine::Ref<engine::Node> slot(int index) const;
    std::optional<int> selectedIndex() const;
    CenterOnChild& centerer() const { return *centering; }

    /// Selects a slot and centres it at once.
    void JumpTo(int index);
    /// How far along the strip the middle of the view is.
    double scrolled() const;
    /// `largest` for the model at `middle`, easing down to `smallest` a slot and a half away.
    engine::Vec3 ScaleOf(int index, double middle, double largest, double smallest) const;

private:
    void MoveAnchorWithView();

    engine::Ref<engine::Node> anchor;
    engine::Ref<engine::Grid> grid;
    engine::Ref<engine::Panel> panel;
    engine::Ref<engine::Node> slotTemplate;
    engine::Ref<CenterOnChild> centering;
    std::vector<engine::Ref<OverlayIndex>> slots;
};
