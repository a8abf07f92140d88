#pragma once

#include "ui/navigator/UIBaseScreen.h"

namespace engine {
class Sprite;
class TweenAlpha;
}  // namespace engine

/// A notice that closes itself. It has no button, so it keeps real time and can't be frozen on the screen.
class NoNetworkPopup final : public UIBaseScreen {
public:
    static void Describe(engine::Type<NoNetworkPopup>& type);

    void Init() override;
    void Show() override;
    void Hide() override;

private:
    engine::Routine Linger();
    engine::Routine FadeBackground(double from, double to);

    /// Fades the notice in; the first under the popup when not set.
    engine::Ref<engine::TweenAlpha> tween;
    engine::Ref<engine::Sprite> background;
    /// From appearing to closing, in seconds.
    double duartion = 1.5;
    engine::Routine lingering;
};
