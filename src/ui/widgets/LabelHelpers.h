#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

/// Flies a short text from one place to another, and fades it out.
class ScrollingTextLabel final : public engine::Component {
public:
    static void Describe(engine::Type<ScrollingTextLabel>& type);

    /// Ignored while a text is under way.
    void StartScrolling(std::string text, engine::Vec3 startLocalPos, engine::Vec3 endLocalPos, double duration,
                        double fadeOutDuration, bool destroyWhenDone);

    engine::Ref<engine::Label> label;

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override { isScrolling = false; }
    engine::Routine Scroll(engine::Vec2 from, engine::Vec2 to, double duration, double fadeStart);

    engine::Color baseColor;
    bool isScrolling = false;
    bool destroyAtEnd = false;
};

/// Ends the label on its node with "..." when its text had to be cut.
class UILabelLimiter final : public engine::Component {
    void Created() override;
    void Started() override;

    engine::Ref<engine::Label> label;
};

/// A list's title in two lines.
class ListTitleComponentHelper final : public engine::Component {
public:
    static void Describe(engine::Type<ListTitleComponentHelper>& type);

    void Setup(std::string text, std::string descripe, engine::Color color);

    engine::Ref<engine::Label> bigLabel;
    engine::Ref<engine::Label> smallLabel;
};
