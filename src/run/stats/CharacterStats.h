#pragma once

#include "engine/scene/Component.h"

/// Counts the moves and mishaps of the `Character` on its node into `GameStats`.
class CharacterStats final : public engine::Component {
private:
    void Started() override;
};
