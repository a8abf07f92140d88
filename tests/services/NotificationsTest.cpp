/*
 * Drives the notification code through scene nodes: payloads and clicks go in by name with Send,
 * and the results are read from the observer's event, from the widgets and from the player
 * profile.
 */
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/profile/PlayerInfo.h"
#include "services/notifications/NotificationsObserver.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::FieldsAre;

namespace {

using Notifications = EngineTest;

TEST_F(Notifications, OnlyObjectsAreDeliveredAndOnlyOneObserverStays) {
    std::vector<Notification> received;
    NotificationsObserver::instance()->onNotificationReceived.Subscribe(
        this, [&received](const Notification& notification) { received.push_back(notification); });
    // The newcomer gives way, and its whole node goes with it, so Find comes back empty. The error
    // it logs is the sole one expected below, so the malformed payloads must log none.
    Scene::Create("Second").Add<NotificationsObserver>();
    EXPECT_FALSE(Scene::Find("Second"));

    // Four payloads make two deliveries. The array and the cut-off text are dropped, while the
    // object with a numeric message arrives with both fields empty.
    for (const char* payload : {R"({"title":"A","message":"B","type":"C"})", "[1]", "{", R"({"message":5})"}) {
        Scene::Find("NotificationsObserver")->Send("onAndroidNotificationReceived", std::string(payload));
    }
    EXPECT_THAT(received, ElementsAre(FieldsAre("B", "C"), FieldsAre("", "")));
    EXPECT_THAT(errors, ElementsAre("There is more than one NotificationsObserver in the scene!"));
}

TEST_F(Notifications, TheChoiceShowsAtOnceAndReachesTheProfileWhenTheButtonGoes) {
    Node& button = Load(R"(
        NotificationsButton: {normalFillSprite: ., iconOff: Off, reminderLabel: Text, btnNotification: .}
        Sprite: {}
        TouchArea: {}
        children: [{name: Off, Sprite: {}}, {name: Text, Label: {}}])");
    EXPECT_FALSE(button.child(0).Get<Sprite>()->enabled());

    button.Send("Click");
    EXPECT_TRUE(button.child(0).Get<Sprite>()->enabled());
    EXPECT_EQ(button.child(1).Get<Label>()->text(), "Messages off");
    EXPECT_TRUE(PlayerInfo::Instance().remoteNotificationsEnabled());
    // The tap changed just the widgets; deactivating the button is what writes the choice to the
    // profile.
    button.SetActive(false);
    EXPECT_FALSE(PlayerInfo::Instance().remoteNotificationsEnabled());
}

}  // namespace
