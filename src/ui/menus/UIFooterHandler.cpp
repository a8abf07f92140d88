/*
 * Marks one button of a menu footer as selected and passes the footer's taps on to the screens
 * around it. A footer comes into being by two routes: `UIBaseScreen` clones a template and calls
 * `InitButtonType`, or the loader below clones one when it is created. Both routes end in the same
 * range-checked selection. They pass different lists of buttons, though, so one number can stand
 * for different buttons on the two routes.
 */
#include "ui/menus/UIFooterHandler.h"

#include "engine/core/Log.h"
#include "engine/scene/Type.h"
#include "screens/characters/CharacterScreen.h"
#include "screens/upgrades/UpgradeScreen.h"
#include "ui/menus/MainScreen.h"
#include "ui/widgets/UIButtonOverlayOff.h"

using namespace engine;

ENGINE_COMPONENT(UIFooterHandler);
ENGINE_COMPONENT(UIFooterLoader);

namespace {

/// Counts from 1.
void Select(int number, const std::vector<Ref<UIButtonOverlayOff>>& buttons) {
    // Zero, negative and too large numbers are logged and change nothing, so a loader left at its
    // default of 0 selects no button.
    if (number < 1 || number > std::ssize(buttons)) return Log::Info("No button was selected in the footer?");
    buttons[number - 1]->GoToSelectedState();
}

}  // namespace

void UIFooterHandler::Describe(Type<UIFooterHandler>& type) {
    type.Field("back", &UIFooterHandler::back)
        .Field("helm", &UIFooterHandler::helm)
        .Field("character", &UIFooterHandler::character)
        .Field("upgrade", &UIFooterHandler::upgrade)
        .Field("store", &UIFooterHandler::store)
        .Field("ownButton", &UIFooterHandler::ownButton)
        .Message("OnButtonClick", &UIFooterHandler::OnButtonClick)
        .Message("TapStartGame", &UIFooterHandler::TapStartGame)
        .Message("OpenUpgrader", &UIFooterHandler::OpenUpgrader);
}

void UIFooterHandler::InitButtonType() {
    store->SetButtonType(UIButtonOverlayOff::ButtonType::Footer_shop);
    SelectOwnButton();
}

void UIFooterHandler::SelectOwnButton() {
    // Runs whenever the footer is enabled, and again from `InitButtonType`. A 0 stops here, so a
    // screen without a button of its own does not reach the log in `Select`.
    if (ownButton != 0) OnButtonClick(ownButton);
}

// The order of this list is what gives the numbers their meaning: 3 picks index 2, `upgrade`.
// `back` is not in it and so cannot be selected.
void UIFooterHandler::OnButtonClick(int selected) { Select(selected, {character, helm, upgrade, store}); }

void UIFooterHandler::TapStartGame() {
    // From the footer up to its screen, and from there to the node that holds the screens, where
    // the clone of `FrontUI` is a sibling.
    const Node& screenAnchor = *node().parent()->parent();
    screenAnchor.Find("FrontUI(Clone)")->Get<MainScreen>()->TapStartOnClick();
}

void UIFooterHandler::OpenUpgrader() {
    const Ref<CharacterScreen> characters = CharacterScreen::Instance();
    if (!characters) return Log::Error("The footer can open the upgrades list only on the character screen");
    characters->UpgradeUI->SetActive(true);
    UpgradeScreen& upgrades = *characters->UpgradeUI->Get<UpgradeScreen>();
    // An empty `screenController` is taken to mean that `Init` has not run yet. It has to come
    // before `Show`.
    if (!upgrades.screenController) upgrades.Init();
    upgrades.Show();
    upgrades.UpdateUPGREADEhelp();
}

void UIFooterLoader::Describe(Type<UIFooterLoader>& type) {
    type.Field("FooterTemplate", &UIFooterLoader::footerTemplate)
        .Field("selectedButton", &UIFooterLoader::selectedButton);
}

void UIFooterLoader::Created() {
    const Ref<UIFooterHandler> footer = Scene::AddChild(node(), *footerTemplate).Get<UIFooterHandler>();
    // `helm` is left out, so 2 means `upgrade` here, while `OnButtonClick` takes 2 as `helm`.
    Select(selectedButton, {footer->character, footer->upgrade, footer->store});
}
