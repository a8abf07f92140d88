/*
 * Turns touches on a node into `Send`, which the kinds of button turn into a navigator message, a
 * message of any name, or a new run. The touch handlers of the base compare the touch with
 * `trigger` and call `Send` on a match. The two that send messages pass their own node as the
 * sender. The navigator then reads the screen's name back from that node through `NameCarriedBy`,
 * so the name must be carried by the node that sends.
 */
#include "ui/navigator/Buttons.h"

#include "engine/core/Log.h"
#include "engine/scene/Type.h"
#include "run/game/Game.h"
#include "run/game/SaveMeManager.h"
#include "services/ads/admobdemo.h"
#include "ui/navigator/MessageCenter.h"
#include "ui/navigator/ScreenNames.h"
#include "ui/navigator/UIScreenController.h"

using namespace engine;
using namespace screen_names;

ENGINE_COMPONENT(UIBasicButton);
ENGINE_COMPONENT(UIButtonSender);
ENGINE_COMPONENT(UIButtonChangeScreen);
ENGINE_COMPONENT(UIButtonMessageCenter);
ENGINE_COMPONENT(UIButtonGame);

void UIBasicButton::Describe(Type<UIBasicButton>& type) {
    type.Field("trigger", &UIBasicButton::trigger)
        .Message("OnClick", &UIBasicButton::OnClick)
        .Message("OnHover", &UIBasicButton::OnHover)
        .Message("OnPress", &UIBasicButton::OnPress);
}

void UIBasicButton::SendOn(Trigger touch) {
    if (touch == trigger) Send();
}

void UIButtonSender::Describe(Type<UIButtonSender>& type) { type.Base<UIBasicButton>(); }

void UIButtonSender::OnPress(bool isPressed) {
    // Passes on both the press and the release while `trigger` is `OnPress`. It calls the overload
    // that takes the state, not the plain `Send`.
    if (trigger == Trigger::OnPress) Send(isPressed);
}

void UIButtonChangeScreen::Describe(Type<UIButtonChangeScreen>& type) {
    type.Base<UIBasicButton>()
        .Field("screenChangeType", &UIButtonChangeScreen::screenChangeType)
        .Field("ScreenNameToOpen", &UIButtonChangeScreen::ScreenNameToOpen)
        .Field("target", &UIButtonChangeScreen::target)
        .Field("useSend", &UIButtonChangeScreen::useSend);
}

std::string UIButtonChangeScreen::NameCarriedBy(Ref<Node> sender) {
    // A null sender, or one without such a button, gives an empty name, which the navigator's
    // `CanLoad` refuses.
    const Ref<UIButtonChangeScreen> button = sender ? sender->Get<UIButtonChangeScreen>() : nullptr;
    return button ? button->ScreenNameToOpen : "";
}

void UIButtonChangeScreen::Send() {
    if (!useSend) return;
    // Set before the message goes out, so the flag is already up when the navigator handles the
    // pause.
    if (ScreenNameToOpen == kPause && Game::Instance()) Game::Instance()->wasButtonClicked = true;
    RequestAdvert();
    if (!activeAndEnabled()) return;
    // This only logs. The message still goes out, and it is the receiver that has to refuse the
    // empty name.
    if (ScreenNameToOpen.empty() && NeedsName()) {
        Log::Error("{} tried to send an empty Change Screen message", node().name());
    }
    MessageCenter::Deliver(NameOf(screenChangeType), node(), target);
}

void UIButtonChangeScreen::SetScreenNameAndDoNotUseSendMessage(std::string sendScreenNameToOpen) {
    // From now on a click on this component does nothing. The name stays readable, so another
    // sender on the same node, such as a `UIButtonMessageCenter`, can use it.
    useSend = false;
    ScreenNameToOpen = std::move(sendScreenNameToOpen);
}

void UIButtonChangeScreen::RequestAdvert() const {
    // Pausing asks for an advert only when it opens as a popup, while the character screen asks
    // for one with any change type.
    const bool pausesAsPopup = ScreenNameToOpen == kPause && screenChangeType == ScreenChangeType::PushPopup;
    if (pausesAsPopup || ScreenNameToOpen == kCharacters) admobdemo::showInterstitial();
}

bool UIButtonChangeScreen::NeedsName() const {
    using enum ScreenChangeType;
    // `BackToPrevious` and `ClosePopup` read no name. `PushPopup` is not checked here either.
    return screenChangeType == PushScreen || screenChangeType == SwitchScreen || screenChangeType == QueuePopup;
}

void UIButtonMessageCenter::Describe(Type<UIButtonMessageCenter>& type) {
    type.Base<UIBasicButton>()
        .Field("functionName", &UIButtonMessageCenter::functionName)
        .Field("target", &UIButtonMessageCenter::target);
}

void UIButtonMessageCenter::Send() {
    if (!activeAndEnabled() || functionName.empty()) return;
    // Stops before `Deliver`, which would otherwise search the scene for a centre. A button with
    // its own target does not need one.
    if (!target && !MessageCenter::IsInstanced()) return Log::Error("MessageCenter called but not instanced.");
    MessageCenter::Deliver(functionName, node(), target);
}

void UIButtonGame::Describe(Type<UIButtonGame>& type) {
    type.Base<UIBasicButton>().Field("messageType", &UIButtonGame::messageType);
}

void UIButtonGame::StartNewRun() {
    // Without a `Game` there is no run to restart, so the game over screen is pushed and the
    // revive state is left alone.
    if (!Game::Instance()) return UIScreenController::Instance()->PushScreen(kGameOver);
    Game::Instance()->StartNewRun();
    UIScreenController::Instance()->PushScreen(kIngame);
    SaveMeManager::ResetSaveMeForNewRun();
}

void UIButtonGame::Send() {
    if (messageType == GameMessage::StartNewRun) StartNewRun();
}
