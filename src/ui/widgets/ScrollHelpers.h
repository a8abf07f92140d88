#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Panel;
}

/// Keeps the scroll view on its node resting on a whole pixel.
class ScrollPanelPixelPerfect final : public engine::Component {
    void Step() override;
};

/// Keeps a panel's place and clip on whole units.
class PanelPixelFix final : public engine::Component {
public:
    static void Describe(engine::Type<PanelPixelFix>& type);

    engine::Ref<engine::Panel> panel;

private:
    void LateStep() override;
};

/// Passes a tap on a carousel to its screen, as the message "ScrollClicked" with the tap's pixel.
class UIScrollClick final : public engine::Component {
public:
    static void Describe(engine::Type<UIScrollClick>& type);

    /// The node that was tapped, for the receiver of the message; empty at any other time.
    static engine::Ref<engine::Node> TappedSlot();

    engine::Ref<engine::Node> target;

private:
    void OnClick();
};

/// Lets the panel on its node settle for a few frames, and then marks its widgets static.
class UIPanelStaticDelayer final : public engine::Component {
public:
    static void Describe(engine::Type<UIPanelStaticDelayer>& type);
    static engine::Routine SetStaticDelayed(int delayFrames, engine::Ref<engine::Panel> panel);

    int framesToWait = 2;
    bool refreshOnEnable = false;

private:
    void Created() override;
    void Enabled() override;
    void OrderDelay();

    bool inited = false;
};
