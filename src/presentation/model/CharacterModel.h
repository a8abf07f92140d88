#pragma once

#include "presentation/stage/UIModelController.h"

/// What every character model carries.
// TODO: all of it; only what the navigator calls is declared.
class CharacterModel final : public engine::Component {
public:
    void StartIdleAnimations(UIModelController::ModelScreen /*screen*/) {}
    void StopIdleAnimations() {}
};
