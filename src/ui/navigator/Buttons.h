#pragma once

#include <string>

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

/// Turns one kind of touch on its node into `Send`.
class UIBasicButton : public engine::Component {
public:
    ENGINE_MEMBER_ENUM(Trigger, OnClick, OnMouseOver, OnMouseOut, OnPress, OnRelease)

    static void Describe(engine::Type<UIBasicButton>& type);

    virtual void OnClick() { SendOn(Trigger::OnClick); }
    virtual void OnHover(bool isOver) { SendOn(isOver ? Trigger::OnMouseOver : Trigger::OnMouseOut); }
    virtual void OnPress(bool isPressed) { SendOn(isPressed ? Trigger::OnPress : Trigger::OnRelease); }
    virtual void Send() {}

    Trigger trigger = Trigger::OnClick;

private:
    void SendOn(Trigger touch);
};

/// A button whose `OnPress` trigger reports the release as well, and whose `OnRelease` trigger does nothing.
class UIButtonSender : public UIBasicButton {
public:
    static void Describe(engine::Type<UIButtonSender>& type);

    void OnPress(bool isPressed) override;
    using UIBasicButton::Send;
    virtual void Send(bool /*isPressed*/) {}
};

/// Asks the navigator to open or close something.
class UIButtonChangeScreen final : public UIBasicButton {
public:
    /// The members' names are the messages.
    ENGINE_MEMBER_ENUM(ScreenChangeType, PushScreen, SwitchScreen, BackToPrevious, QueuePopup, ClosePopup, PushPopup)

    static void Describe(engine::Type<UIButtonChangeScreen>& type);
    /// The `ScreenNameToOpen` of such a button on that node, or nothing.
    static std::string NameCarriedBy(engine::Ref<engine::Node> sender);

    void Send() override;
    void SetScreenNameAndDoNotUseSendMessage(std::string sendScreenNameToOpen);

    ScreenChangeType screenChangeType = ScreenChangeType::PushScreen;
    std::string ScreenNameToOpen;
    /// Where the message goes; the message centre when not set.
    engine::Ref<engine::Node> target;
    /// Without it, the button only carries the name for another sender on its node.
    bool useSend = true;

private:
    void RequestAdvert() const;
    bool NeedsName() const;
};

/// Sends any message.
class UIButtonMessageCenter final : public UIBasicButton {
public:
    static void Describe(engine::Type<UIButtonMessageCenter>& type);

    void Send() override;

    std::string functionName;
    /// Where the message goes; the message centre when not set.
    engine::Ref<engine::Node> target;
};

/// Starts a run.
class UIButtonGame : public UIBasicButton {
public:
    /// Only `StartNewRun` does anything.
    ENGINE_MEMBER_ENUM(GameMessage, _notSet, StartNewRun, RestartFromPause)

    static void Describe(engine::Type<UIButtonGame>& type);
    /// What any play button does.
    static void StartNewRun();

    void Send() override;

    GameMessage messageType = GameMessage::_notSet;
};
