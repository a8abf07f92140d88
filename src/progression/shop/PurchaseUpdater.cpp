/*
 * Brings a shop row up to date after a purchase. The message carries the bought type, which
 * decides between a new owned count and a new tier price. Both are read from the profile, so the
 * profile must already hold the purchase when the message arrives.
 */
#include "progression/shop/PurchaseUpdater.h"

#include "engine/core/Log.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchArea.h"
#include "foundation/profile/PlayerInfo.h"
#include "progression/upgrades/Upgrades.h"
#include "ui/widgets/UITierHelper.h"

using namespace engine;

ENGINE_COMPONENT(PurchaseUpdater);

void PurchaseUpdater::Describe(Type<PurchaseUpdater>& type) {
    type.Field("price", &PurchaseUpdater::price)
        .Field("coin", &PurchaseUpdater::coin)
        .Field("tiers", &PurchaseUpdater::tiers)
        .Field("have", &PurchaseUpdater::have)
        .Field("button", &PurchaseUpdater::button)
        .Field("buttonTitle", &PurchaseUpdater::buttonTitle)
        .Field("buttonBackground", &PurchaseUpdater::buttonBackground)
        .Message("UpgradePurchased", &PurchaseUpdater::UpgradePurchased);
}

void PurchaseUpdater::UpgradePurchased(PropType type) {
    Log::Info("Purchased powerup: {}", NameOf(type));
    // Counted goods are picked out first. The range test below follows the declared order of
    // PropType, so a member inserted between its two ends is treated as tiered.
    if (type == PropType::helmet || type == PropType::headstart500 || type == PropType::headstart2000) {
        have->setText(fmt::format("You have: {}", PlayerInfo::Instance().GetUpgradeAmount(type)));
    } else if (type >= PropType::flypack && type <= PropType::doubleMultiplier) {
        ShowNextTier(type);
    }
}

void PurchaseUpdater::ShowNextTier(PropType type) {
    tiers->ResetTiers();
    const Upgrade& upgrade = Upgrades::upgrades->At(type);
    const int nextTier = PlayerInfo::Instance().GetCurrentTier(type) + 1;
    // The highest tier is numberOfTiers - 1: with 7 tiers, a row at tier 5 shows the price of tier
    // 6, and a row at tier 6 falls through to "Max".
    if (nextTier < upgrade.numberOfTiers) return price->setText(std::to_string(upgrade.getPrice(nextTier)));

    if (coin) coin->Destroy();
    price->setText("");
    buttonTitle->setText("Max");
    if (const Ref<TouchArea> touch = button->Get<TouchArea>()) touch->Destroy();
}
