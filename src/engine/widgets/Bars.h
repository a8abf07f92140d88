#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Sprite;

/// Fills its foreground from the left. The foreground's width stays that of the full bar.
class ProgressBar final : public Component {
public:
    static void Describe(Type<ProgressBar>& type);

    double value() const { return progress; }
    /// Clamped to 0..1.
    void setValue(double value);

    Ref<Sprite> foreground;
    /// Optional: rides on the end of the filled part.
    Ref<Node> thumb;

private:
    void Created() override { setValue(progress); }

    double progress = 0;
};

/// Shows which part of a vertical scroll view's content is in view; hidden while all of it is.
class ScrollBar final : public Component {
public:
    static void Describe(Type<ScrollBar>& type);

    /// As shares of the content's height, from its top.
    void Show(double start, double amount);

    /// Both are as high as the whole bar.
    Ref<Sprite> background;
    Ref<Sprite> foreground;
};

}  // namespace engine
