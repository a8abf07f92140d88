/*
 * Holds small helpers for menu buttons and screens, most of which pass a tap on to
 * UIScreenController. They share no state with each other. The differences lie in how a popup is
 * brought up: pushed over the current one, or queued for its turn. Two of them keep state of their
 * own: the secret button counts taps, and the brag button remembers whether it can be used.
 */
#include "ui/menus/SmallButtons.h"

#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TouchArea.h"
#include "ui/navigator/UIScreenController.h"
#include "ui/widgets/UIButtonOverlayOff.h"

using namespace engine;

ENGINE_COMPONENT(DescriptionButtonHelper);
ENGINE_COMPONENT(ForceCoinScreenButton);
ENGINE_COMPONENT(HiddenSecretButton);
ENGINE_COMPONENT(BragButtonHelper);
ENGINE_COMPONENT(UIPreBragPopupHelper);
ENGINE_COMPONENT(ShopBackgroundScreen);
ENGINE_COMPONENT(CrewBottomButtonHelper);

namespace {

constexpr int kSecretTaps = 3;

}  // namespace

void DescriptionButtonHelper::Describe(Type<DescriptionButtonHelper>& type) { type.Base<UIBasicButton>(); }

void DescriptionButtonHelper::Send() {
    const std::string prizes = "PrizeMBPopup_Keys";
    UIScreenController& screens = *UIScreenController::Instance();
    // With the quick upgrades popup in front, the prizes are pushed over it; otherwise they wait
    // in the queue.
    if (screens.GetCurrentPopupName() == "UpgradesUI_quick") return screens.PushPopup(prizes);
    screens.QueuePopup(prizes);
}

void ForceCoinScreenButton::Describe(Type<ForceCoinScreenButton>& type) {
    type.Message("OnClick", &ForceCoinScreenButton::OnClick);
}

void ForceCoinScreenButton::OnClick() {
    UIScreenController& screens = *UIScreenController::Instance();
    // The node's own popup is closed first, and the coins are queued ahead of the helmet, so this
    // order decides what the player meets next.
    screens.ClosePopup(node());
    screens.QueuePopup("CoinsUI_quick");
    screens.QueuePopup("HelmetPopup");
}

void HiddenSecretButton::Describe(Type<HiddenSecretButton>& type) {
    type.Base<UIBaseScreen>()
        .Field("functionName", &HiddenSecretButton::functionName)
        .Message("OnClick", &HiddenSecretButton::OnClick);
}

void HiddenSecretButton::OnClick() {
    // The count goes 1, 2, 0, so the third tap opens the popup named by functionName and the next
    // round begins at once. Time plays no part: slow taps count as much as quick ones.
    tabs = (tabs + 1) % kSecretTaps;
    if (tabs == 0) UIScreenController::Instance()->PushPopup(functionName);
}

void BragButtonHelper::Describe(Type<BragButtonHelper>& type) {
    type.Field("buttonEnabled", &BragButtonHelper::buttonEnabled)
        .Field("uiButtonOverlayOff", &BragButtonHelper::uiButtonOverlayOff)
        .Message("EnableButton", &BragButtonHelper::EnableButton)
        .Message("DisableButton", &BragButtonHelper::DisableButton);
}

void BragButtonHelper::EnableButton() {
    // DisableButton destroys the touch area, so it has to be fitted to the widgets anew and can't
    // just be switched back on.
    TouchArea::FitToWidgets(node());
    look().GoToNormalState();
    buttonEnabled = true;
}

void BragButtonHelper::DisableButton() {
    // The area may be gone already, so disabling twice in a row does no harm.
    if (const Ref<TouchArea> area = node().Get<TouchArea>()) area->Destroy();
    look().GoToNotAvailableState();
    buttonEnabled = false;
}

// An assigned overlay wins; otherwise the node is searched at each call. The result is
// dereferenced unchecked, so one of the two must exist.
UIButtonOverlayOff& BragButtonHelper::look() {
    return *(uiButtonOverlayOff ? uiButtonOverlayOff : node().Get<UIButtonOverlayOff>());
}

void UIPreBragPopupHelper::Describe(Type<UIPreBragPopupHelper>& type) {
    type.Base<UIBaseScreen>()
        .Field("description", &UIPreBragPopupHelper::description)
        .Message("BragClicked", &UIPreBragPopupHelper::BragClicked)
        .Message("CloseClicked", &UIPreBragPopupHelper::CloseClicked);
}

void UIPreBragPopupHelper::BragClicked() {
    // Queued while this popup is still open, so the next one is already waiting when it closes.
    UIScreenController::Instance()->QueuePopup("BragPopup");
    CloseClicked();
}

void UIPreBragPopupHelper::CloseClicked() { UIScreenController::Instance()->ClosePopup(node()); }

void ShopBackgroundScreen::Describe(Type<ShopBackgroundScreen>& type) {
    type.Base<UIBaseScreen>()
        .Field("background", &ShopBackgroundScreen::background)
        .Message("ShowBackground", &ShopBackgroundScreen::ShowBackground)
        .Message("HideBackground", &ShopBackgroundScreen::HideBackground);
}

void ShopBackgroundScreen::Show() {
    UIBaseScreen::Show();
    ShowBackground();
}

// The background goes off at once, with no fade of its own.
void ShopBackgroundScreen::Hide() {
    UIBaseScreen::Hide();
    HideBackground();
}

// Also reachable as a message, like its counterpart, so the background can be switched while the
// screen stays up.
void ShopBackgroundScreen::ShowBackground() { background->SetEnabled(true); }

void ShopBackgroundScreen::HideBackground() { background->SetEnabled(false); }

void CrewBottomButtonHelper::Describe(Type<CrewBottomButtonHelper>& type) {
    type.Field("loginTemplate", &CrewBottomButtonHelper::loginTemplate)
        .Field("collectAllTemplate", &CrewBottomButtonHelper::collectAllTemplate);
}
