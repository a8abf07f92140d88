#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// The settings button of the messages option. The choice reaches the profile when the button goes away.
class NotificationsButton final : public engine::Component {
public:
    static void Describe(engine::Type<NotificationsButton>& type);

    void Click();

private:
    void Created() override;
    void Enabled() override { SetupButton(); }
    void Disabled() override;

    void SetupButton();

    engine::Ref<engine::Sprite> normalFillSprite;
    engine::Ref<engine::Sprite> iconOff;
    engine::Ref<engine::Label> reminderLabel;
    engine::Ref<engine::Node> btnNotification;
    /// Optional.
    engine::Ref<engine::Node> buttonOverlayGO;
    engine::Color fillColor;
};
