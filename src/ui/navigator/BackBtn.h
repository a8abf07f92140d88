#pragma once

#include <string>
#include <string_view>

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

/// What the device's back key does for one screen or popup. Every active one answers the same press.
class BackBtn final : public engine::Component {
public:
    /// The last two decline their popups; the others' names are messages.
    ENGINE_MEMBER_ENUM(ScreenChangeType, PushScreen, SwitchScreen, BackToPrevious, QueuePopup, ClosePopup, ExitGame,
                       SaveMePopup, NotEnoughCurrency)

    static void Describe(engine::Type<BackBtn>& type);

    void Send();
    /// Gives it the usual way back from that screen.
    void SetUpFor(std::string_view screenName);

    ScreenChangeType screenChangeType = ScreenChangeType::PushScreen;
    /// For `PushScreen`. The other messages read the name from a `UIButtonChangeScreen` on the same node.
    std::string ScreenNameToOpen;
    /// Where the message goes; the message centre when not set.
    engine::Ref<engine::Node> target;

private:
    void Step() override;
};
