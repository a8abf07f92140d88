#pragma once

#include "ui/navigator/UIBaseScreen.h"

namespace engine {
class Label;
class TouchArea;
class TweenAlpha;
}  // namespace engine

/// Covers the ranking while a request is under way. A press anywhere, or the back or home key, gives up waiting.
class RankLoadingPopup final : public UIBaseScreen {
public:
    static void Describe(engine::Type<RankLoadingPopup>& type);

    void Init() override;
    void Show() override;
    void Hide() override;

private:
    void Step() override;
    engine::Routine BlinkTip();
    void HideTip();
    static void Dismiss();

    engine::Ref<engine::TouchArea> bgBtn;
    engine::Ref<engine::Label> tipLbl;
    engine::Ref<engine::TweenAlpha> blink;
};
