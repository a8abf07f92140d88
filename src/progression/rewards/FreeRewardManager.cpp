/*
 * Turns a request for a free gift into a record for the popup, then opens that popup. Requests
 * come either as a gift type with a fixed amount or as a daily award that carries its own; both
 * end in Offer, which stores the record and shows it. Nothing is granted here at the time of the
 * request: coins, keys and power-ups are left to the popup, and a mystery box to the callback it
 * runs.
 */
#include "progression/rewards/FreeRewardManager.h"

#include "engine/core/Format.h"
#include "engine/scene/Type.h"
#include "foundation/profile/RewardManager.h"
#include "progression/rewards/DailyLandingAwards.h"
#include "run/stats/GameStats.h"
#include "ui/navigator/UIScreenController.h"

using namespace engine;

ENGINE_COMPONENT(FreeRewardManager);

namespace {

constexpr std::string_view kCoinsText = " {0} Coins Reward";

ClassWide<Ref<FreeRewardManager>> manager;

// The amount fills the {0} in the text and is also stored as num, so the number shown and the
// number granted come from one argument.
FreeRewardPopupData Gift(FreeRewardType type, std::string_view text, int amount) {
    FreeRewardPopupData gift;
    gift.popupDescription = Format(text, amount);
    gift.rewardType = type;
    gift.num = amount;
    return gift;
}

/// A gift that an advert pays for, and so one that the player may decline.
FreeRewardPopupData WithAdvert(FreeRewardPopupData gift) {
    gift.showAdDelay = gift.useCloseBtn = true;
    return gift;
}

// Marks the gift as one that starts a run. It also gets a close button, but no advert.
FreeRewardPopupData ForNextRun(FreeRewardPopupData gift) {
    gift.startGame = gift.useCloseBtn = true;
    return gift;
}

// Fixed offers. For example, coins gives 200 with an advert and a close button, while viewcoins
// gives 500 with neither flag set.
FreeRewardPopupData GiftOf(FreeRewardType type) {
    switch (type) {
        case FreeRewardType::coins: return WithAdvert(Gift(type, kCoinsText, 200));
        case FreeRewardType::keys: return WithAdvert(Gift(type, "{0} Gem Reward", 1));
        case FreeRewardType::viewcoins: return Gift(type, kCoinsText, 500);
        case FreeRewardType::viewkeys: return Gift(type, "{0} Gems Reward", 2);
        // The run's coins are read now and fixed in the record: after a run with 350 coins, the
        // popup offers 350 more.
        case FreeRewardType::doublecoins: return Gift(type, "{0} Coins Reward", GameStats::Instance().coins());
        case FreeRewardType::headstart2000: return ForNextRun(Gift(type, "{0} headstart2000 Reward", 1));
        case FreeRewardType::scorebooster: return ForNextRun(Gift(type, "{0} scorebooster Reward", 1));
        default: return {};
    }
}

void GiveBox(Chest::Type chestType) {
    // Indexed by the numeric value of the chest type, so the entries must follow the order of that
    // enum, and a new chest type needs an entry here.
    constexpr CelebrationRewardOrigin kOrigins[] = {CelebrationRewardOrigin::Chest, CelebrationRewardOrigin::SuperChest,
                                                    CelebrationRewardOrigin::ChestMini};
    RewardManager::AddRewardToUnlock(kOrigins[static_cast<int>(chestType)]);
    // Without a screen controller the box is still recorded as a reward to unlock; only the
    // queueing is left out.
    if (UIScreenController::isInstanced()) UIScreenController::Instance()->QueueChest();
}

}  // namespace

Ref<FreeRewardManager> FreeRewardManager::Instance() {
    if (!*manager) manager = Scene::Create("FreeRewardManager").Add<FreeRewardManager>();
    return *manager;
}

void FreeRewardManager::SetFreeRewardType(FreeRewardType type, std::function<void()> callback) {
    Offer(GiftOf(type), std::move(callback));
}

void FreeRewardManager::SetFreeRewardType(const DailyLandingAward& award, std::function<void()> callback) {
    using enum DailyLandingAward::DailyLandingRewardType;
    switch (award.type) {
        case Coins: return Offer(Gift(FreeRewardType::coins, kCoinsText, award.Amount), std::move(callback));
        case Keys: return Offer(Gift(FreeRewardType::keys, " {0} Gems Reward", award.Amount), std::move(callback));
        // The record has no reward type and a count of 0, because the box is given by the
        // callback. The award is captured by value, since the caller's reference may be gone when
        // the player presses the button.
        case Chest:
            // The claim is recorded first: queueing the box saves, and that save must hold both.
            return Offer(Gift(FreeRewardType::notset, "Mystery Box Reward", 0), [callback, award] {
                if (callback) callback();
                GiveBox(award.chestType);
            });
    }
}

void FreeRewardManager::Offer(FreeRewardPopupData gift, std::function<void()> callback) {
    gift.getCallback = std::move(callback);
    // Stored before the popup is pushed, so that the popup finds this request. A fresh record is
    // made each time instead of changing the old one, which an open popup may still hold.
    popupData = std::make_shared<const FreeRewardPopupData>(std::move(gift));
    if (UIScreenController::isInstanced()) UIScreenController::Instance()->PushPopup("GetFreeRewardPopup");
}
