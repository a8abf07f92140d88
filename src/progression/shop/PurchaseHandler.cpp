/*
 * Sells characters, helmets, themes and upgrades for coins or keys. Each sale looks up a price,
 * checks the balance, reports the spending to the tasks, takes the money and tells the requester
 * how it went. A failed check ends the sale before anything is reported, granted or deducted. The
 * spending is reported before it is deducted, and since tasks can pay out during a report, the
 * balance must not be carried over from the check.
 */
#include "progression/shop/PurchaseHandler.h"

#include "engine/core/Log.h"
#include "foundation/profile/PlayerInfo.h"
#include "progression/characters/CharacterScreenManager.h"
#include "progression/characters/CharacterThemes.h"
#include "progression/helmets/HelmetThemes.h"
#include "progression/shop/InAppManager.h"
#include "progression/tasks/TasksManager.h"
#include "progression/upgrades/Upgrades.h"

using namespace engine;

namespace {

using Currency = InAppData::DataType;

struct Price {
    Currency currency;
    int amount;
};

// The slot to ignore keeps one active task from counting this report; by default no slot is left
// out.
void Report(TaskTarget target, int magnitude = 1, int slotToIgnore = TasksManager::kNoSlot) {
    TasksManager::Instance().PlayerDidThis(target, magnitude, slotToIgnore);
}

// Any currency but Coin is read as keys, which holds because PriceOf makes only those two.
int BalanceOf(Currency currency) {
    const PlayerInfo& profile = PlayerInfo::Instance();
    return currency == Currency::Coin ? profile.amountOfCoins() : profile.amountOfKeys();
}

bool CanAfford(Price price) { return BalanceOf(price.currency) >= price.amount; }

void ShowShortage(Price price) { InAppManager::instance()->SetupNativePopup(price.amount, price.currency); }

/// Reads the balance afresh, because a report of the spending may have completed a task that paid out.
void Deduct(Price price) {
    // With 1000 coins, a price of 300 and a task that pays 500 during the report, this leaves
    // 1200. A balance remembered from before the report would leave 700 and lose the payout.
    const int left = BalanceOf(price.currency) - price.amount;
    if (price.currency == Currency::Coin) {
        PlayerInfo::Instance().setAmountOfCoins(left);
    } else {
        PlayerInfo::Instance().setAmountOfKeys(left);
    }
}

// For sales whose spending has not been reported yet. Upgrades report their own and call Deduct
// directly.
void Charge(Price price) {
    Report(price.currency == Currency::Coin ? TaskTarget::SpendCoin : TaskTarget::SpendKeys, price.amount);
    Deduct(price);
}

/// Whether there is a price and the player can pay it. Opens the popup when the balance is short.
bool CheckBalance(const std::optional<Price>& price) {
    // A missing or negative price means not for sale, and fails without a popup because more
    // currency would not help. A price of 0 passes.
    if (!price || price->amount < 0) return false;
    if (CanAfford(*price)) return true;
    ShowShortage(*price);
    return false;
}

/// None for a way of unlocking that is not a sale.
template <class UnlockType>
std::optional<Price> PriceOf(UnlockType unlockType, int amount) {
    if (unlockType == UnlockType::coins) return Price{Currency::Coin, amount};
    if (unlockType == UnlockType::keys) return Price{Currency::Key, amount};
    return std::nullopt;
}

// Returns the empty value itself, so that a price lookup can log and give up in one statement.
std::nullopt_t NotInCatalogue(NamedEnum auto item, int themeIndex = 0) {
    Log::Error("Cannot buy {} (theme {}): the catalogue has no such entry", NameOf(item), themeIndex);
    return std::nullopt;
}

std::optional<Price> CharacterPrice(Characters::CharacterType type, int themeIndex) {
    const Characters::Model* model = Characters::characterData->Find(type);
    const CharacterTheme* outfit = CharacterThemes::GetThemeForCharacter(type, themeIndex);
    // Index 0 may lack a theme entry and then falls back to the character's own price. Any other
    // index needs its theme, or the player would be charged the base price for it.
    if (!model || (themeIndex != 0 && !outfit)) return NotInCatalogue(type, themeIndex);
    const auto price = outfit ? PriceOf(outfit->unlockType, outfit->price) : PriceOf(model->unlockType, model->Price);
    if (!price) Log::Warning("Cannot buy character with unlocktype: {}", NameOf(model->unlockType));
    return price;
}

/// The theme at a place in the helmet's list, provided that it is also the one in that slot: themes are priced by
/// place and unlocked by slot.
const HelmetThemes::HelmetTheme* ThemeForSale(Helmets::HelmType type, int slot) {
    const auto* themes = HelmetThemes::helmetThemes->Find(type);
    // The slot must not be negative; HelmetPrice sees to that by asking only for theme indexes
    // above 0.
    if (!themes || slot >= std::ssize(*themes)) return nullptr;
    const HelmetThemes::HelmetTheme& theme = (*themes)[slot];
    // If the two disagreed, the player would pay for one theme and receive another, so such a
    // theme is not sold. The test against none also rejects a match between two empty identifiers.
    const bool isInSlot = theme.identifier == HelmetThemes::GetThemeIdentifier(type, slot);
    return isInSlot && theme.identifier != HelmetThemes::ThemeIdentifier::none ? &theme : nullptr;
}

std::optional<Price> HelmetPrice(Helmets::HelmType type, int themeIndex) {
    const Helmets::Helm* helm = Helmets::helmData->Find(type);
    // Index 0 is the helmet itself and themes start at 1, so theme index 3 is slot 2.
    const HelmetThemes::HelmetTheme* theme = themeIndex > 0 ? ThemeForSale(type, themeIndex - 1) : nullptr;
    if (!helm || (themeIndex > 0 && !theme)) return NotInCatalogue(type, themeIndex);
    const auto price = theme ? PriceOf(theme->unlockType, theme->price) : PriceOf(helm->unlockType, helm->price);
    if (!price) Log::Warning("Cannot buy helmet with unlocktype: {}", NameOf(helm->unlockType));
    return price;
}

/// The price of one item, or of a power-up's next tier.
std::optional<Price> UpgradePrice(PropType type) {
    const Upgrade* upgrade = Upgrades::upgrades->Find(type);
    if (!upgrade) return NotInCatalogue(type);
    // Tiered power-ups are priced by the tier being bought: a player at tier 2 pays the price of
    // tier 3. Items without tiers use entry 0.
    const int tier = upgrade->numberOfTiers == 0 ? 0 : PlayerInfo::Instance().GetCurrentTier(type) + 1;
    return Price{Currency::Coin, upgrade->getPrice(tier)};
}

// Reports the spending but takes no money, so the caller has to deduct it afterwards. Items and
// tiers are added before the reports, so a task that looks at what the player owns sees the new
// state.
void GrantAndReportUpgrade(PropType type, int coins) {
    using enum PropType;
    switch (type) {
        case helmet:
        case headstart500:
        case headstart2000:
        case scorebooster:
            PlayerInfo::Instance().IncreaseUpgradeAmount(type, 1);
            Report(TaskTarget::SpendCoin, coins);
            if (type == headstart2000) Report(TaskTarget::HaveHeadStartLarge);
            break;
        case chest:
            Report(TaskTarget::SpendCoin, coins);
            Report(TaskTarget::BuyMysterybox);
            break;
        case flypack:
        case supershoes:
        case coinmagnet:
        case letters:
        case doubleMultiplier:
            PlayerInfo::Instance().IncreasePowerupTier(type);
            Report(TaskTarget::SpendCoin, coins);
            Report(TaskTarget::HaveUpgrades);
            break;
        // What a skip costs does not count for the task that it skips.
        case skiptask1: Report(TaskTarget::SpendCoin, coins, 0); break;
        case skiptask2: Report(TaskTarget::SpendCoin, coins, 1); break;
        case skiptask3: Report(TaskTarget::SpendCoin, coins, 2); break;
        default: break;
    }
}

}  // namespace

PurchaseHandler& PurchaseHandler::Instance() { return ProcessInstance<PurchaseHandler>(); }

void PurchaseHandler::PurchaseCharacter(Characters::CharacterType characterType, int themeIndex) {
    CharacterScreenManager& requester = CharacterScreenManager::Instance();
    const std::optional<Price> price = CharacterPrice(characterType, themeIndex);
    if (!CheckBalance(price)) return requester.CharacterPurchaseFailure();

    Charge(*price);
    // The lookup cannot miss, because a price exists only for a character found in the same table.
    // Its own task counts only when coins were paid.
    const TaskTarget purchase = Characters::characterData->At(characterType).taskTargetKey;
    if (price->currency == Currency::Coin && purchase != TaskTarget::none) Report(purchase);
    if (themeIndex > 0) {
        PlayerInfo::Instance().UnlockTheme(characterType, themeIndex);
    } else {
        // A character is owned once it has as many symbols as its price, however it is unlocked.
        PlayerInfo::Instance().CollectSymbol(characterType, price->amount);
    }
    requester.CharacterPurchaseSuccessful(characterType, themeIndex);
}

void PurchaseHandler::PurchaseHelmetTheme(Helmets::HelmType helmetType, int themeIndex, HelmetBuyer& button) {
    const std::optional<Price> price = HelmetPrice(helmetType, themeIndex);
    if (!CheckBalance(price)) return button.PurchaseHelmetFailure();

    Charge(*price);
    if (themeIndex > 0) {
        // Unlocks by slot identifier, which ThemeForSale has already matched to the theme that set
        // the price.
        PlayerInfo::Instance().UnlockTheme(helmetType, HelmetThemes::GetThemeIdentifier(helmetType, themeIndex - 1));
    } else {
        PlayerInfo::Instance().UnlockHelmet(helmetType);
    }
    button.PurchaseHelmetSuccess(themeIndex > 0);
}

// Sells several helmets as one purchase, all or none: at 300 each, three need 900. CheckBalance is
// not used because it would open the shortage popup before the button hears of the failure.
void PurchaseHandler::PurchaseHelmet(int number, Buyer& button) {
    const std::optional<Price> each = UpgradePrice(PropType::helmet);
    if (!each || each->amount < 0 || number < 0) return button.PurchaseFailure();

    const Price total{Currency::Coin, each->amount * number};
    if (!CanAfford(total)) {
        button.PurchaseFailure();  // First, since it closes the helmet popup.
        return ShowShortage(total);
    }
    Charge(total);
    button.PurchaseSuccessful();
}

void PurchaseHandler::PurchaseUpgrade(PropType type, Buyer& sender) {
    const std::optional<Price> price = UpgradePrice(type);
    if (!CheckBalance(price)) return sender.PurchaseFailure();

    // The price was fixed before this call, which matters because the call may raise the tier and
    // with it the next price.
    GrantAndReportUpgrade(type, price->amount);
    // Not Charge, which would report the same coins to the tasks a second time.
    Deduct(*price);
    sender.PurchaseSuccessful();
    // Raised last, so listeners see the new balance and a sender that has already been told.
    onUpgradePurchase.Raise();
}

// Opens the popup without comparing balances, so it is for callers that have already found the
// keys to be short.
void PurchaseHandler::PurchaseKeysIfNeeded(int amountToSaveMe) { ShowShortage({Currency::Key, amountToSaveMe}); }
