#pragma once

#include "engine/scene/Component.h"

/// The banner of a completed task set or daily word.
// TODO: all of it; only what the profile calls is declared.
class UISlideInTaskSetHelper final : public engine::Component {
public:
    void NewCoinAmount(int /*coinAmount*/) {}
    void NewKeyAmount(int /*keyAmount*/) {}
};
