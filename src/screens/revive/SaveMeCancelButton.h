#pragma once

#include "engine/scene/Component.h"

class SaveMePopup;

/// Declines the revive offer.
class SaveMeCancelButton final : public engine::Component {
public:
    static void Describe(engine::Type<SaveMeCancelButton>& type);
    /// Ends the run.
    static void CloseSaveMe();

    /// Does nothing in the offer's first second, when the finger may still be steering.
    void OnClick();

private:
    engine::Ref<SaveMePopup> saveMePopup;
};
