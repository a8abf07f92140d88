/*
 * Decides what the helmet screen's main button offers and carries out the press. The screen calls
 * UpdateSelectState with a helmet and a theme index; that stores both and picks one of three
 * states, and each state sets the look, the colour and the texts. OnClick then acts on the stored
 * state, helmet and theme, not on fresh input, so they must match what the screen shows. Purchases
 * finish later, through the HelmetBuyer callbacks.
 */
#include "screens/helmets/HelmetSelectButton.h"

#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/profile/PlayerInfo.h"
#include "foundation/text/LanguageKey.h"
#include "foundation/text/Strings.h"
#include "progression/helmets/HelmetManager.h"
#include "screens/helmets/HelmScreen.h"
#include "screens/shop/SelectButtonStyle.h"
#include "ui/navigator/UIScreenController.h"

using namespace engine;

namespace {

// Not const, since SwitchTheme writes the active mark through it.
HelmetUserData& Marks() { return PlayerInfo::Instance().helmetUserData(); }

}  // namespace

ENGINE_COMPONENT(HelmetSelectButton);

void HelmetSelectButton::Describe(Type<HelmetSelectButton>& type) {
    using Self = HelmetSelectButton;
    type.Field("buy", &Self::buy)
        .Field("select", &Self::select)
        .Field("lockedTheme", &Self::lockedTheme)
        .Field("buycoinSprite", &Self::buycoinSprite)
        .Field("buykeySprite", &Self::buykeySprite)
        .Field("buypriceSprite", &Self::buypriceSprite)
        .Field("selectLabel", &Self::selectLabel)
        .Field("lockedcoinSprite", &Self::lockedcoinSprite)
        .Field("lockedkeySprite", &Self::lockedkeySprite)
        .Field("lockedpriceLabel", &Self::lockedpriceLabel)
        .Field("lockedfeedbackLabel", &Self::lockedfeedbackLabel)
        .Message("OnClick", &Self::OnClick);
}

void HelmetSelectButton::InitButton(Ref<HelmScreen> screen) {
    helmScreen = screen;
    // Starts on the equipped helmet without a theme. The screen reference must be set first, or
    // the call returns at once.
    UpdateSelectState(PlayerInfo::Instance().currentHelmet(), 0);
}

void HelmetSelectButton::UpdateSelectState(Helmets::HelmType helmtype, int themeIndex) {
    if (!helmScreen) return;
    currentHelmtype = helmtype;
    // Index 0 means no theme, so the one kept from the last call has to go. Index 2 takes the
    // theme at position 1.
    currenttheme.reset();
    if (themeIndex > 0) currenttheme = HelmetThemes::helmetThemes->At(helmtype).at(themeIndex - 1);

    const bool helmunlocked = HelmetManager::Instance().isHelmetUnlocked(helmtype);
    const bool lacksTheme = currenttheme && !Marks().IsThemeOwned(helmtype, currenttheme->identifier);
    // A helmet shown alone never lacks a theme, so an unlocked one lands here.
    if (helmunlocked && !lacksTheme) return SetToSelectState();
    // The theme cannot be bought before its helmet. What remains is for sale, such as a missing
    // theme on an unlocked helmet or a locked helmet by itself.
    if (!helmunlocked && lacksTheme) return SetToLockedThemeState();
    SetToBuyState();
}

void HelmetSelectButton::SetState(State newState) {
    activeState = newState;
    // Indexed by the state's number, so the order must stay that of the State enumerators.
    const Ref<Node> looks[] = {buy, select, lockedTheme};
    ShowOnly(looks[static_cast<int>(newState)], {buy, select, lockedTheme});
}

void HelmetSelectButton::SetToSelectState() {
    // For a theme, being on means its mark is active; for a bare helmet, that it is the one
    // equipped.
    const bool isOn = currenttheme ? IsThemeActive() : currentHelmtype == PlayerInfo::Instance().currentHelmet();
    SetState(State::select);
    isOn ? SetFillToBlue() : SetFillToGreen();
    // The word names what a press will do, so a theme that is on reads OFF. The helmet texts below
    // name its present state instead.
    if (currenttheme) return selectLabel->setText(isOn ? "OFF" : "ON");
    selectLabel->setText(Strings::Get(isOn ? LanguageKey::HOVERBOARD_SELCTECT_BUTTON_SELECTED
                                           : LanguageKey::HOVERBOARD_SELCTECT_BUTTON_SELECT));
}

void HelmetSelectButton::SetToBuyState() {
    SetState(State::buy);
    SetFillToGreen();
    ShowPrice(*buycoinSprite, *buykeySprite, *buypriceSprite);
}

void HelmetSelectButton::SetToLockedThemeState() {
    SetState(State::lockedTheme);
    SetFillToGray();
    ShowPrice(*lockedcoinSprite, *lockedkeySprite, *lockedpriceLabel);
    lockedfeedbackLabel->setText(Strings::Get(LanguageKey::LIN_THEME_UNLOCK_DESCRIPTION));
}

// Shared by the buy and locked looks, which pass their own widgets. A shown theme's price and
// currency win over the helmet's, and an unlock type other than coins or keys hides both icons.
void HelmetSelectButton::ShowPrice(Sprite& coin, Sprite& key, Label& amount) const {
    const Helmets::Helm& helm = Helmets::helmData->At(currentHelmtype);
    const Helmets::UnlockType unlocktype = currenttheme ? currenttheme->unlockType : helm.unlockType;
    coin.SetEnabled(unlocktype == Helmets::UnlockType::coins);
    key.SetEnabled(unlocktype == Helmets::UnlockType::keys);
    amount.setText(std::to_string(currenttheme ? currenttheme->price : helm.price));
}

// Reads currenttheme without a check, so callers make sure that a theme is shown.
bool HelmetSelectButton::IsThemeActive() const {
    return Marks().IsThemeActive(currentHelmtype, currenttheme->identifier);
}

void HelmetSelectButton::OnClick() {
    // A locked theme has nothing to press for, and before InitButton there is no screen to act on.
    if (!helmScreen || activeState == State::lockedTheme) return;
    if (activeState == State::buy) return PurchaseHelmetTheme();
    if (currenttheme) return SwitchTheme();
    PlayerInfo::Instance().setCurrentHelmet(currentHelmtype);
    // Redraws at once, because equipping from here does not go through the screen.
    SetToSelectState();
}

void HelmetSelectButton::SwitchTheme() {
    // The mark flips before the two calls below, which both draw from it. The first also leads
    // back to UpdateSelectState, so the button needs no refresh of its own here.
    Marks().SetThemeActive(currentHelmtype, currenttheme->identifier, !IsThemeActive());
    helmScreen->ResetThemeSelection();
    helmScreen->ShowHelmetInScrollList();
}

void HelmetSelectButton::PurchaseHelmetTheme() {
    // The first press finds false and goes on; further ones stop here until success or failure
    // clears the flag.
    if (std::exchange(_purchaseInProgress, true)) return;
    PurchaseHandler::Instance().PurchaseHelmetTheme(currentHelmtype, helmScreen->CurrentThemeIndex(), *this);
}

/// The screen brings the button up to date when it comes back from the celebration.
void HelmetSelectButton::PurchaseHelmetSuccess(bool istheme) {
    _purchaseInProgress = false;
    // The power is read from the stored theme, so a theme purchase relies on currenttheme still
    // being set when it completes.
    UIScreenController::Instance()->ShowUnlockAnimationForHelmet(currentHelmtype,
                                                                 istheme ? currenttheme->power : HelmAbility::None);
}

void HelmetSelectButton::SetFillToGreen() { Paint(node(), SelectButtonStyle::Green); }

void HelmetSelectButton::SetFillToBlue() { Paint(node(), SelectButtonStyle::Blue); }

void HelmetSelectButton::SetFillToGray() { Paint(node(), SelectButtonStyle::Gray); }
