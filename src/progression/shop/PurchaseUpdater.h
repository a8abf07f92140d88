/*
 * A component of a shop row whose one message handler either rewrites the owned count or moves the
 * row on to its next tier.
 */
#pragma once

#include "engine/scene/Component.h"
#include "progression/upgrades/PropType.h"

class UITierHelper;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// Refreshes a shop row's labels when its layout sends it "UpgradePurchased".
class PurchaseUpdater final : public engine::Component {
public:
    static void Describe(engine::Type<PurchaseUpdater>& type);

    void UpgradePurchased(PropType type);

private:
    void ShowNextTier(PropType type);

    engine::Ref<engine::Label> price;
    // Destroyed at the last tier, when no price is left to show.
    engine::Ref<engine::Sprite> coin;
    engine::Ref<UITierHelper> tiers;
    engine::Ref<engine::Label> have;
    engine::Ref<engine::Node> button;
    engine::Ref<engine::Label> buttonTitle;
    engine::Ref<engine::Sprite> buttonBackground;
};
