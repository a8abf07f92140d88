/*
 * Extends Oncoming with a remembered start position and a list shared by the whole class.
 */
#pragma once

#include <vector>

#include "engine/core/ClassWide.h"
#include "engine/core/Math.h"
#include "world/obstacles/Oncoming.h"

/// A coin that rolls toward the runner.
class MovingCoin final : public Oncoming {
public:
    static void Describe(engine::Type<MovingCoin>& type);
    static void ActivateAutoPilot();

    void OnActivate() override;
    void OnDeactivate() override;

private:
    void Created() override;
    void Step() override { Travel(); }

    // Holds a coin from its OnActivate to its OnDeactivate.
    static inline engine::ClassWide<std::vector<engine::Ref<MovingCoin>>> activecoins;
    engine::Vec3 originePos = engine::kZero;
};
