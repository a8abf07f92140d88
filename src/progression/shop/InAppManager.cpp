/*
 * Keeps a single manager and prepares the popup that says how much currency is missing. Access
 * goes through instance(), which creates the manager when needed and relies on Created to register
 * it. The popup's content stays in the manager, where the popup can read it.
 */
#include "progression/shop/InAppManager.h"

#include "engine/core/Format.h"
#include "engine/scene/Type.h"
#include "foundation/profile/PlayerInfo.h"
#include "foundation/text/LanguageKey.h"
#include "foundation/text/Strings.h"
#include "ui/navigator/UIScreenController.h"

using namespace engine;

ENGINE_COMPONENT(InAppManager);

namespace {

struct ShortageTexts {
    LanguageKey title;
    LanguageKey ofOne;
    LanguageKey ofMany;
};

constexpr ShortageTexts kCoinTexts{LanguageKey::NOT_ENOUGH_COINS, LanguageKey::PURCHASE_COINS_ONE_NO_INTERNET,
                                   LanguageKey::PURCHASE_COINS_MULTIPLE_NO_INTERNET};
constexpr ShortageTexts kKeyTexts{LanguageKey::NOT_ENOUGH_KEYS, LanguageKey::PURCHASE_KEYS_ONE_NO_INTERNET,
                                  LanguageKey::PURCHASE_KEYS_MULTIPLE_NO_INTERNET};

}  // namespace

void InAppManager::Init() {
    if (!*current) Scene::Create("InAppManager").Add<InAppManager>();
}

Ref<InAppManager> InAppManager::instance() {
    Init();
    return *current;
}

void InAppManager::Created() {
    // A second manager removes itself and returns before the assignment, so the first one stays
    // registered.
    if (*current) return Destroy();
    current = this;
}

void InAppManager::SetupNativePopup(int cost, InAppData::DataType type) {
    if (!UIScreenController::isInstanced()) return;
    const PlayerInfo& profile = PlayerInfo::Instance();
    const bool isCoins = type == InAppData::DataType::Coin;
    // A cost of 10 keys with 7 in hand leaves 3 missing and picks the plural text; a cost of 8
    // leaves 1 and picks the singular. Any type but Coin is counted in keys.
    const int missing = cost - (isCoins ? profile.amountOfCoins() : profile.amountOfKeys());
    const ShortageTexts& texts = isCoins ? kCoinTexts : kKeyTexts;
    // Filled before the push, so that the popup opens on the new content.
    popupData = {.popupTitle = Strings::Get(texts.title),
                 .popupDescription = Format(Strings::Get(missing > 1 ? texts.ofMany : texts.ofOne), missing),
                 .isCoinsPack = isCoins};
    UIScreenController::Instance()->PushPopup("NotEnoughCurencyPopup");
}
