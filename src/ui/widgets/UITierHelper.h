#pragma once

#include "engine/scene/Component.h"
#include "progression/upgrades/PropType.h"

/// Draws a slot for each tier of an upgrade that can be bought, and lights those that have been.
class UITierHelper final : public engine::Component {
public:
    void SetupTiers(PropType type);
    /// Draws them afresh, and tells whether the last tier has been reached.
    bool ResetTiers();

private:
    void AddSlots(int count, std::string_view name, std::string_view sprite, int depth);

    PropType upgrade{};
};
