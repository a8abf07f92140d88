/*
 * Turns a JSON payload into a Notification and raises it to subscribers. One observer is
 * registered for the whole class: instance() returns it or creates a node for it, and Created does
 * the registering, so an observer placed in a scene and one made on demand take the same path. The
 * static log helpers need no observer.
 */
#include "services/notifications/NotificationsObserver.h"

#include "engine/core/Json.h"
#include "engine/scene/Type.h"
#include "foundation/utility/LogAbout.h"

using namespace engine;

namespace {

ClassWide<Ref<NotificationsObserver>> registered;

// A member that is missing or is not a string gives an empty text, so a payload of {"type": 5}
// still raises an event, with both texts empty.
std::string TextOrEmpty(const Json& object, const char* key) {
    const auto value = object.find(key);
    return value != object.end() && value->is_string() ? value->get<std::string>() : "";
}

}  // namespace

ENGINE_COMPONENT(NotificationsObserver);

void NotificationsObserver::Describe(Type<NotificationsObserver>& type) {
    type.Message("onAndroidNotificationReceived", &NotificationsObserver::onAndroidNotificationReceived);
}

Ref<NotificationsObserver> NotificationsObserver::instance() {
    return *registered ? *registered : Scene::Create("NotificationsObserver").Add<NotificationsObserver>();
}

void NotificationsObserver::Created() {
    // The first observer stays registered. A later one destroys its whole node, along with
    // whatever else is on it.
    if (*registered) {
        LogError("There is more than one NotificationsObserver in the scene!");
        return node().Destroy();
    }
    registered = this;
}

void NotificationsObserver::onAndroidNotificationReceived(const std::string& payload) {
    const std::optional<Json> fields = ParseJson(payload);
    if (!fields || !fields->is_object()) return;
    onNotificationReceived.Raise({TextOrEmpty(*fields, MESSAGE_DICT_KEY), TextOrEmpty(*fields, TYPE_DICT_KEY)});
}

void NotificationsObserver::Log(std::string_view msg, Ref<Node> context) { LogAbout(Log::Level::Info, msg, context); }

void NotificationsObserver::LogWarning(std::string_view msg, Ref<Node> context) {
    LogAbout(Log::Level::Warning, msg, context);
}

void NotificationsObserver::LogError(std::string_view msg, Ref<Node> context) {
    LogAbout(Log::Level::Error, msg, context);
}
