#pragma once

#include "ui/menus/FadingPopup.h"

/// Asks whether to quit. It freezes a run, which then goes on through the pause screen.
class EXITPopup final : public FadingPopup {
public:
    static void Describe(engine::Type<EXITPopup>& type);

    void Show() override;

    /// Yes and no. Only the first answer counts.
    void EXit();
    void Close();
};
