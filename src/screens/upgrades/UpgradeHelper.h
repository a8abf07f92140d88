#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "progression/shop/PurchaseHandler.h"

class UITierHelper;
class UpgradeHelper;

namespace engine {
class AudioClip;
class Label;
class Sprite;
}  // namespace engine

/// The buy button of a row of the upgrades list.
class BuyButtonIngame final : public engine::Component, public Buyer {
public:
    static void Describe(engine::Type<BuyButtonIngame>& type);

    void initBuyButton(PropType type) { _type = type; }
    PropType type() const { return _type; }
    void OnClick();

    void PurchaseSuccessful() override;
    void PurchaseFailure() override {}

private:
    engine::Ref<UpgradeHelper> updater;
    std::shared_ptr<engine::AudioClip> purchaseSound;
    PropType _type{};
};

/// One row of the upgrades list. Any of its labels, its button and its tiers may be missing.
class UpgradeHelper final : public engine::Component {
public:
    static void Describe(engine::Type<UpgradeHelper>& type);

    /// For a power-up with tiers, and for an item or a task skip.
    void InitPermanent(PropType type);
    void InitSingle(PropType type);
    void RefreshUpgrade();
    /// Delivers a box or a skip; the spending rules have delivered anything else.
    void UpgradePurchased(PropType type);

    /// Destroyed at the top tier.
    engine::Ref<BuyButtonIngame> buyButton;

private:
    void Enabled() override;
    void Disabled() override;
    bool SetUp(PropType type);
    void RefreshTiers();

    engine::Ref<engine::Sprite> powerupIcon;
    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::Label> descriptionLabel;
    engine::Ref<engine::Label> priceLabel;
    engine::Ref<engine::Label> amountLabel;
    engine::Ref<UITierHelper> tierHelper;
    /// Shown in the button's place at the top tier.
    engine::Ref<engine::Node> topTierLook;

    PropType _type{};
    bool _hasInited = false;
};
