#pragma once

#include "ui/navigator/UIBaseScreen.h"

namespace engine {
class Label;
}

class ResumeButtonHelper;

/// Showing it pauses the run. It is the in-run display that counts the run back in.
class PauseScreen final : public UIBaseScreen {
public:
    static void Describe(engine::Type<PauseScreen>& type);

    void Show() override;
    void Hide() override;

    /// Meanwhile the navigator refuses to go back to the run.
    bool IsWaiting() const;
    /// On a return to the app: disables the resume button, and enables it a moment later.
    void WaitBeforeResume();

private:
    void Created() override;
    void Enabled() override;

    engine::Ref<engine::Label> resumeButtonLabel;
    engine::Ref<ResumeButtonHelper> resumeBtnHelper;
    /// The run so far, and the score to beat.
    engine::Ref<engine::Label> scoreLabel;
    engine::Ref<engine::Label> coinLabel;
    engine::Ref<engine::Label> bestScoreLabel;
};
