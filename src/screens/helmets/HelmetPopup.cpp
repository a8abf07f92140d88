/*
 * Shows the player's coins and keys in a popup, and sells helmets through buttons that each stand
 * for a pack. Popup and button work apart: each subscribes to the profile's events while enabled
 * and redraws its own labels. A press hands the button to the purchase handler as the buyer, and
 * the outcome returns through PurchaseSuccessful or PurchaseFailure.
 */
#include "screens/helmets/HelmetPopup.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "foundation/options/DeviceInfo.h"
#include "foundation/profile/PlayerInfo.h"
#include "foundation/text/LanguageKey.h"
#include "foundation/text/Strings.h"
#include "progression/upgrades/Upgrades.h"
#include "ui/navigator/UIScreenController.h"

using namespace engine;

ENGINE_COMPONENT(HelmetPopup);
ENGINE_COMPONENT(BuyHelmetButton);

void HelmetPopup::Describe(Type<HelmetPopup>& type) {
    type.Base<UIBaseScreen>()
        .Field("popupTitle", &HelmetPopup::popupTitle)
        .Field("helmetDescription1", &HelmetPopup::helmetDescription1)
        .Field("helmetDescription2", &HelmetPopup::helmetDescription2)
        .Field("coinsLabel", &HelmetPopup::coinsLabel)
        .Field("gemsLabel", &HelmetPopup::gemsLabel);
}

void HelmetPopup::UpdateCoinsUI() { coinsLabel->setText(std::to_string(PlayerInfo::Instance().amountOfCoins())); }

// What this label calls gems is the profile's amount of keys.
void HelmetPopup::UpdateGemsUI() { gemsLabel->setText(std::to_string(PlayerInfo::Instance().amountOfKeys())); }

// These texts do not depend on the balance, so they are set here and not on each enabling.
void HelmetPopup::Created() {
    popupTitle->setText(Strings::Get(LanguageKey::HOVERBOARD_POPUP));
    helmetDescription1->setText(Strings::Get(LanguageKey::HOVERBOARD_POPUP_DESCRIPTION_1));
    helmetDescription2->setText(Strings::Get(LanguageKey::HOVERBOARD_POPUP_DESCRIPTION_2));
}

void HelmetPopup::Enabled() {
    PlayerInfo::Instance().onCoinsChanged.Subscribe(this, &HelmetPopup::UpdateCoinsUI);
    PlayerInfo::Instance().onKeysChanged.Subscribe(this, &HelmetPopup::UpdateGemsUI);
    // Changes made while the popup was disabled raised no call here, so both labels are read
    // afresh.
    UpdateCoinsUI();
    UpdateGemsUI();
}

// Mirrors Enabled pair by pair; a subscription left behind would still call a disabled popup, and
// enabling would add another.
void HelmetPopup::Disabled() {
    PlayerInfo::Instance().onCoinsChanged.Unsubscribe(this, &HelmetPopup::UpdateCoinsUI);
    PlayerInfo::Instance().onKeysChanged.Unsubscribe(this, &HelmetPopup::UpdateGemsUI);
}

void BuyHelmetButton::Describe(Type<BuyHelmetButton>& type) {
    type.Field("number", &BuyHelmetButton::number)
        .Field("priceLabel", &BuyHelmetButton::priceLabel)
        .Field("amountLabel", &BuyHelmetButton::amountLabel)
        .Field("purchaseSound", &BuyHelmetButton::purchaseSound)
        .Message("OnClick", &BuyHelmetButton::OnClick);
}

// Charges nothing itself. The stock grows in PurchaseSuccessful, once the handler reports back.
void BuyHelmetButton::OnClick() { PurchaseHandler::Instance().PurchaseHelmet(number, *this); }

/// The price as well, since it may rise with the task set, and a purchase may complete one.
void BuyHelmetButton::UpdateLabels() {
    // The price of one times the pack size: at 300 each, a pack of 3 shows 900.
    priceLabel->setText(std::to_string(Upgrades::upgrades->At(PropType::helmet).getPrice(0) * number));
    if (!amountLabel) return;
    amountLabel->setText(std::to_string(PlayerInfo::Instance().GetUpgradeAmount(PropType::helmet)));
    // The exchange lets the nudge happen once. Without it, each refresh would push the label one
    // more unit to the right.
    if (DeviceInfo::Instance().isHighres && !std::exchange(_amountLabelRepositioned, true)) {
        amountLabel->node().setLocalPosition(amountLabel->node().localPosition() + kRight);
    }
}

void BuyHelmetButton::PurchaseSuccessful() {
    PlayUiSound(purchaseSound);
    PlayerInfo::Instance().IncreaseUpgradeAmount(PropType::helmet, number);
    // Comes after the increase, so that the new stock is part of what is saved.
    PlayerInfo::Instance().SaveIfDirty();
}

void BuyHelmetButton::PurchaseFailure() { UIScreenController::Instance()->ClosePopup(); }

void BuyHelmetButton::Enabled() {
    PlayerInfo::Instance().onPowerupAmountChanged.Subscribe(this, &BuyHelmetButton::UpdateLabels);
    // The stock may have changed while the button was disabled and unsubscribed.
    UpdateLabels();
}

void BuyHelmetButton::Disabled() {
    PlayerInfo::Instance().onPowerupAmountChanged.Unsubscribe(this, &BuyHelmetButton::UpdateLabels);
}
