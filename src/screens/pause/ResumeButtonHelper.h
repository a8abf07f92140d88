#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

/// Holds the resume button for a second after the app's return, so that the tap that brought it back can't resume.
class ResumeButtonHelper final : public engine::Component {
public:
    static void Describe(engine::Type<ResumeButtonHelper>& type);

    bool isButtonEnabled() const { return buttonEnabled; }
    void EnableButton();
    void DisableButton();
    void DisableForAMoment();

private:
    void AppPaused(bool paused) override;
    engine::Routine EnableAfterWait();

    engine::Ref<engine::Label> label;
    bool buttonEnabled = true;
    engine::Routine wait;
};
