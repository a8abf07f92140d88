/*
 * Declares the helmet popup and its buy button, two separate components that share no state and
 * both follow the player's profile.
 */
#pragma once

#include <memory>

#include "progression/shop/PurchaseHandler.h"
#include "ui/navigator/UIBaseScreen.h"

namespace engine {
class AudioClip;
class Label;
}  // namespace engine

/// Sells helmets to ride, in packs.
class HelmetPopup final : public UIBaseScreen {
public:
    static void Describe(engine::Type<HelmetPopup>& type);

    // Both read the balance anew and take no amount, which lets them serve as event handlers and
    // as plain refreshes.
    void UpdateCoinsUI();
    void UpdateGemsUI();

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

    engine::Ref<engine::Label> popupTitle;
    engine::Ref<engine::Label> helmetDescription1, helmetDescription2;
    engine::Ref<engine::Label> coinsLabel, gemsLabel;
};

/// Buys `number` helmets.
class BuyHelmetButton final : public engine::Component, public Buyer {
public:
    static void Describe(engine::Type<BuyHelmetButton>& type);

    void OnClick();
    void UpdateLabels();

    void PurchaseSuccessful() override;
    void PurchaseFailure() override;

private:
    void Enabled() override;
    void Disabled() override;

    // Multiplies the price shown and is the amount added to the stock, so the two agree.
    int number = 1;
    engine::Ref<engine::Label> priceLabel;
    /// The stock; optional.
    engine::Ref<engine::Label> amountLabel;
    std::shared_ptr<engine::AudioClip> purchaseSound;

    // Set once the label has been moved, so that later refreshes leave its position alone.
    bool _amountLabelRepositioned = false;
};
