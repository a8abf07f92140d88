#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

struct Notification {
    std::string message;
    std::string type;
};

/// Where the platform's notification service hands a payload to the game, by a message to the node of this name.
class NotificationsObserver final : public engine::Component {
public:
    static constexpr const char* TITLE_DICT_KEY = "title";
    static constexpr const char* MESSAGE_DICT_KEY = "message";
    static constexpr const char* TYPE_DICT_KEY = "type";
    static constexpr const char* SOUNDNAME_DICT_KEY = "soundName";

    static void Describe(engine::Type<NotificationsObserver>& type);
    /// Made on first use if the scene has none.
    static engine::Ref<NotificationsObserver> instance();

    /// Anything but a JSON object is ignored.
    void onAndroidNotificationReceived(const std::string& payload);

    /// A line in the log, followed by the path of the node that it is about, if any.
    static void Log(std::string_view msg, engine::Ref<engine::Node> context = {});
    static void LogWarning(std::string_view msg, engine::Ref<engine::Node> context = {});
    static void LogError(std::string_view msg, engine::Ref<engine::Node> context = {});

    engine::Event<const Notification&> onNotificationReceived;

private:
    void Created() override;
};
