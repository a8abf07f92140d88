/*
 * Fills one row of the upgrades list and carries out what its button buys. An init call looks the
 * type up and writes the fixed texts, and `RefreshUpgrade` then writes the parts that change, by
 * tier or by stock. A tap passes the button to `PurchaseHandler` as the buyer; on success the
 * button hands the type to its row, which delivers a skip or a box, or else refreshes itself.
 * While enabled, a row also refreshes on the handler's purchase event, so it follows purchases
 * made from other rows.
 */
#include "screens/upgrades/UpgradeHelper.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/profile/PlayerInfo.h"
#include "foundation/profile/RewardManager.h"
#include "foundation/text/LanguageKey.h"
#include "foundation/text/Strings.h"
#include "progression/tasks/TasksManager.h"
#include "progression/upgrades/Upgrades.h"
#include "ui/navigator/UIScreenController.h"
#include "ui/widgets/UITierHelper.h"

using namespace engine;

namespace {

void Write(Ref<Label> label, std::string text) {
    if (label) label->setText(std::move(text));
}

// Empty for anything but a task skip, so it serves both as the test for one and as the way to its
// task slot.
std::optional<int> SkippedSlot(PropType type) {
    switch (type) {
        case PropType::skiptask1: return 0;
        case PropType::skiptask2: return 1;
        case PropType::skiptask3: return 2;
        default: return std::nullopt;
    }
}

/// What a single item's row says of it: the stock, or the task that it would skip.
std::string AmountText(PropType type) {
    if (type == PropType::chest) return Strings::Get(LanguageKey::UPGRADES_HELPER_MYSTERY_BOX);
    if (const std::optional<int> slot = SkippedSlot(type)) {
        const TaskInfo info = TasksManager::Instance().GetTaskInfo(*slot);
        const TaskTemplate& texts = info.template_;
        // The aim is used twice: it picks the singular or the plural text, and it is then passed
        // as the argument to fill in.
        return Format(
            Strings::Get(info.task.aim == 1 ? texts.ultraShortDescriptionSingle : texts.ultraShortDescription),
            info.task.aim);
    }
    return fmt::format("{} {}", Strings::Get(LanguageKey::UPGRADES_HELPER_YOU_HAVE),
                       PlayerInfo::Instance().GetUpgradeAmount(type));
}

}  // namespace

ENGINE_COMPONENT(BuyButtonIngame);
ENGINE_COMPONENT(UpgradeHelper);

void BuyButtonIngame::Describe(Type<BuyButtonIngame>& type) {
    type.Field("updater", &BuyButtonIngame::updater)
        .Field("purchaseSound", &BuyButtonIngame::purchaseSound)
        .Message("OnClick", &BuyButtonIngame::OnClick);
}

void BuyButtonIngame::OnClick() { PurchaseHandler::Instance().PurchaseUpgrade(_type, *this); }

void BuyButtonIngame::PurchaseSuccessful() {
    PlayUiSound(purchaseSound);
    updater->UpgradePurchased(_type);
    // Saved last, so that changes which the delivery makes to the profile are included.
    PlayerInfo::Instance().SaveIfDirty();
}

void UpgradeHelper::Describe(Type<UpgradeHelper>& type) {
    type.Field("powerupIcon", &UpgradeHelper::powerupIcon)
        .Field("titleLabel", &UpgradeHelper::titleLabel)
        .Field("descriptionLabel", &UpgradeHelper::descriptionLabel)
        .Field("priceLabel", &UpgradeHelper::priceLabel)
        .Field("amountLabel", &UpgradeHelper::amountLabel)
        .Field("buyButton", &UpgradeHelper::buyButton)
        .Field("tierHelper", &UpgradeHelper::tierHelper)
        .Field("topTierLook", &UpgradeHelper::topTierLook);
}

void UpgradeHelper::InitPermanent(PropType type) {
    if (!SetUp(type)) return;
    if (tierHelper) {
        // Must come before the refresh, which resets the tiers of this same helper.
        tierHelper->SetupTiers(type);
    } else {
        Log::Error("The row of {} has no tierHelper", NameOf(type));
    }
    RefreshUpgrade();
}

void UpgradeHelper::InitSingle(PropType type) {
    if (SetUp(type)) RefreshUpgrade();
}

bool UpgradeHelper::SetUp(PropType type) {
    const Upgrade* upgrade = Upgrades::upgrades->Find(type);
    if (!upgrade) {
        Log::Error("The upgrade table has no {}", NameOf(type));
        // On this path a fresh row stays uninitialised, and later refreshes skip it instead of
        // looking up a type that the table lacks.
        return false;
    }
    _type = type;
    powerupIcon->spriteName = upgrade->iconName;
    Write(titleLabel, ToUpper(Strings::Get(upgrade->name)));
    Write(descriptionLabel, Strings::Get(upgrade->description));
    if (buyButton) buyButton->initBuyButton(type);
    return _hasInited = true;
}

/// The price as well, since it may rise with the task set.
void UpgradeHelper::RefreshUpgrade() {
    // `Enabled` can run before an init call, when `_type` still holds its default value.
    if (!_hasInited) return;
    const Upgrade& upgrade = Upgrades::upgrades->At(_type);
    // The table decides between tiers and stock here, not the init call that was used.
    if (upgrade.numberOfTiers > 0) return RefreshTiers();
    Write(priceLabel, std::to_string(upgrade.getPrice(0)));
    Write(amountLabel, AmountText(_type));
}

void UpgradeHelper::RefreshTiers() {
    const Upgrade& upgrade = Upgrades::upgrades->At(_type);
    const int nextTier = PlayerInfo::Instance().GetCurrentTier(_type) + 1;
    if (tierHelper) tierHelper->ResetTiers();
    // Tiers count from 0. With 6 tiers and the current one at 4, tier 5 is priced; at 5, the next
    // would be 6, which is not below 6, so the button goes and the top look appears.
    if (nextTier < upgrade.numberOfTiers) return Write(priceLabel, std::to_string(upgrade.getPrice(nextTier)));
    if (buyButton) buyButton->node().Destroy();
    if (topTierLook) topTierLook->SetActive(true);
}

void UpgradeHelper::UpgradePurchased(PropType type) {
    // A skip returns without a refresh of this row. The upgrade screen replaces or removes skip
    // rows when the task events arrive.
    if (const std::optional<int> slot = SkippedSlot(type)) return TasksManager::Instance().SkipTask(*slot);
    if (type != PropType::chest) return RefreshUpgrade();
    RewardManager::AddRewardToUnlock(CelebrationRewardOrigin::Chest);
    UIScreenController::Instance()->QueueChest();
}

void UpgradeHelper::Enabled() {
    PurchaseHandler::Instance().AddOnUpgradePurchase(this, &UpgradeHelper::RefreshUpgrade);
    // Catches up with purchases made while the row was disabled and not subscribed.
    RefreshUpgrade();
}

void UpgradeHelper::Disabled() {
    PurchaseHandler::Instance().RemoveOnUpgradePurchase(this, &UpgradeHelper::RefreshUpgrade);
}
