/*
 * Supplies the fixed list of coin and key packs for the store. The list is built on the first call
 * and shared by later ones, so references to it stay valid while the program runs.
 */
#include "progression/shop/InAppData.h"

#include "foundation/text/LanguageKey.h"

namespace {

// Any type other than Coin puts the amount into the keys, so a bundle cannot be made with this
// helper. Fields not set here keep their defaults.
InAppProfile Pack(InAppData::DataType type, int amount, LanguageKey title, const char* icon, const char* price) {
    InAppProfile pack;
    (type == InAppData::DataType::Coin ? pack.amountOfCoins : pack.amountOfKeys) = amount;
    pack.title = title;
    pack.iconName = icon;
    pack.type = type;
    pack.price = price;
    return pack;
}

}  // namespace

const std::vector<InAppProfile>& InAppData::inAppData() {
    using enum DataType;
    // The position is the product index: coin packs take 0 to 4 and key packs 5 to 8. Inserting a
    // pack renumbers those after it.
    static const std::vector<InAppProfile> products = {
        Pack(Coin, 7'500, LanguageKey::INAPP_DATA_STACK_OF_COINS, "jinbi", "$0.99"),
        Pack(Coin, 18'000, LanguageKey::INAPP_DATA_PILE_OF_COINS, "jinbi1", "$1.99"),
        Pack(Coin, 30'000, LanguageKey::INAPP_DATA_BAG_OF_COINS, "jinbi2", "$2.99"),
        Pack(Coin, 45'000, LanguageKey::INAPP_DATA_CHEST_OF_COINS, "jinbi3", "$4.99"),
        Pack(Coin, 100'000, LanguageKey::INAPP_DATA_VAULT_OF_COINS, "jinbi3", "$9.99"),
        Pack(Key, 10, LanguageKey::INAPP_DATA_BUNCH_OF_KEYS, "diamond1", "$0.99"),
        Pack(Key, 25, LanguageKey::INAPP_DATA_HEAP_OF_KEYS, "diamond2", "$1.99"),
        Pack(Key, 80, LanguageKey::INAPP_DATA_SACK_OF_KEYS, "diamond3", "$5.99"),
        Pack(Key, 300, LanguageKey::INAPP_DATA_CRATE_OF_KEYS, "diamond4", "$19.99"),
    };
    return products;
}
