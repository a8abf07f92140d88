#pragma once

#include "ui/navigator/UIBaseScreen.h"

namespace engine {
class Panel;
}

/// A popup that fades in and out as a whole, on real time.
class FadingPopup : public UIBaseScreen {
public:
    static void Describe(engine::Type<FadingPopup>& type);

    void Init() override;
    void Show() override;
    void Hide() override;

protected:
    /// Closes this popup unless it is leaving already, when the navigator would close the next one. Tells which.
    bool Dismiss();

private:
    engine::Routine Fade(double from, double to, double seconds);

    /// Its own when not set.
    engine::Ref<engine::Panel> panel;
    /// Of a whole fade, in seconds.
    double duation = 0.3;
    engine::Routine fadingIn;
};
