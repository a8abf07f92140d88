#include "engine/audio/AudioSource.h"
#include "engine/core/Files.h"
#include "engine/platform/AdvertCard.h"
#include "engine/platform/AdvertClient.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Survey.h"
#include "services/ads/Interstitials.h"
#include "services/ads/Offers.h"
#include "services/ads/QuorvSdkListener.h"
#include "services/ads/RestorePurchaseHelper.h"
#include "services/ads/admobdemo.h"
#include "support/EngineTest.h"

using namespace engine;
using enum QuorvSdk::AdEventType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

// The number of frames a card stays up when nobody closes it.
constexpr int kCardFrames = AdvertCard::kSeconds * Time::kFrameRate;

class Ads : public EngineTest {
protected:
    // The controller is added first, and the step gives it a frame to start before a test asks for
    // a video.
    void Launch() {
        Scene::Create("Adverts").Add<admobdemo>();
        QuorvSdkListener::OnAdEvent->Subscribe(
            this, [this](QuorvSdk::AdEventType type, int id, const std::string&) { events.emplace_back(type, id); });
        Step();
    }

    static QuorvSdk& sdk() { return QuorvSdk::Instance(); }
    // Raises an event as if it had come from the network, so a failure or a reward can be tested
    // at a chosen moment.
    static void NetworkSays(std::string_view name, std::string_view message = {}) {
        AdvertClient::Instance().rewardedVideoEvents.Raise(name, message);
    }

    std::vector<std::pair<QuorvSdk::AdEventType, int>> events;
};

TEST_F(Ads, AVideoSuspendsTheGameThenPaysTheLatestRequest) {
    Launch();
    const Ref<AudioSource> music = Load("AudioSource: {clip: layer_base, playOnStart: true}").Get<AudioSource>();
    const double before = Time::realNow();
    ASSERT_TRUE(sdk().HasRewardAd());
    // The second request replaces the number of the first, so all events below carry 2 and none
    // carries 1.
    sdk().ShowRewardAd(QuorvSdk::kRewardKeys);
    sdk().ShowRewardAd(QuorvSdk::kRewardRevive);
    EXPECT_THAT(events, IsEmpty()) << "answers never come inside the call";

    Step(kCardFrames);
    // The card suspends even the real-time clock and the music; both stand where they were after
    // all of its frames.
    EXPECT_EQ(Time::realNow(), before);
    EXPECT_EQ(music->time(), 0);
    Step();
    EXPECT_THAT(events,
                ElementsAre(Pair(RewardAdShowStart, 2), Pair(RewardAdShowFinished, 2), Pair(RewardAdClosed, 2)));
    // Each event also leaves a trace among the errors, so these three lines are expected output
    // and not failures.
    EXPECT_THAT(errors, ElementsAre("recall#####id2xxxxxRewardAdShowStart", "recall#####id2xxxxxRewardAdShowFinished",
                                    "recall#####id2xxxxxRewardAdClosed"));
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(Ads, ASkippedVideoPaysNothingAndTheNextIsReadyAfterADelay) {
    Launch();
    sdk().ShowRewardAd(QuorvSdk::kRewardCoins);
    Step(5);
    Input::QueueKey(Key::Escape, true);
    Step(2);
    EXPECT_FALSE(Input::KeyPressed(Key::Escape)) << "the game never sees the key";
    // Start and close without a finish means that no reward is due.
    EXPECT_THAT(events, ElementsAre(Pair(RewardAdShowStart, 0), Pair(RewardAdClosed, 0)));

    // Another video is not ready 85 frames later, but it is after 10 more.
    Step(85);
    EXPECT_FALSE(sdk().HasRewardAd());
    Step(10);
    EXPECT_TRUE(sdk().HasRewardAd());
}

TEST_F(Ads, OnlyATapOnItsButtonSkipsTheCard) {
    const auto drag = [this](Vec2 from, Vec2 to) {
        Input::QueueTouch(TouchPhase::Began, from);
        Input::QueueTouch(TouchPhase::Ended, to);
        Step(4);
    };
    Launch();
    sdk().ShowRewardAd(QuorvSdk::kRewardCoins);
    const Vec2 button = ScreenCenter(*Scene::Find("AdvertCard/Close")).value();
    const Vec2 corner{5, 5};
    // Both the press and the release have to be on the button; a drag that only starts or only
    // ends there leaves the card open.
    drag(corner, button);
    drag(button, corner);
    EXPECT_THAT(events, ElementsAre(Pair(RewardAdShowStart, 0)));
    drag(button, button);
    EXPECT_THAT(events, ElementsAre(Pair(RewardAdShowStart, 0), Pair(RewardAdClosed, 0)));
    EXPECT_FALSE(Scene::Find("AdvertCard"));
}

TEST_F(Ads, OnlyALoadThatThePlayerAskedForReportsItsFailure) {
    Launch();
    // This load was not requested by the player, so its failure stays silent. The same message
    // after a request is reported under that request's number.
    NetworkSays(AdvertEvent::kFailedToLoad);
    EXPECT_THAT(events, IsEmpty());

    sdk().ShowRewardAd(QuorvSdk::kRewardKeys);
    NetworkSays(AdvertEvent::kFailedToLoad);
    EXPECT_THAT(events, ElementsAre(Pair(RewardAdLoadFailed, 1)));
}

TEST_F(Ads, WithoutAControllerOrAWholeConfigurationNothingIsEverReady) {
    // No controller has been launched yet, so these calls must pass without a crash or an event.
    sdk().ShowBanner();
    sdk().ShowRewardAd(QuorvSdk::kRewardCoins);
    EXPECT_FALSE(sdk().HasRewardAd());

    const TempFolder assets;
    for (const char* file : {"", "[]", R"({"admod_bannerid": 1, "admod_Interstitialid": "", "admod_videoid": ""})"}) {
        WriteFile(assets.path() + "/appconfig.json", file);
        Restart(assets.path());
        Launch();
        sdk().ShowRewardAd(QuorvSdk::kRewardCoins);
        // Even a reward message must not get through, because no video could have been requested
        // with these settings.
        NetworkSays(AdvertEvent::kRewarded);
        EXPECT_FALSE(sdk().HasRewardAd()) << file;
    }
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Ads, TheFreeKeysButtonCoolsDownAcrossRestarts) {
    const auto launchAt = [this](DateTime now) {
        // Preferences survive the restart, which is what lets the waiting time carry over. The
        // clock is set before the button loads, so the button starts with the chosen time.
        Restart();
        Clock::StartVirtual(now);
        Node& button = Load("{Label: {}, RestorePurchaseHelper: {FreeDelayTime: .}}");
        Launch();
        return Ref<Node>(button);
    };
    // A stored time that cannot be read counts as no waiting time, so the label is empty and the
    // button works.
    Preferences::SetString("NextFreeTimeStr2", "not a date");
    Ref<Node> button = launchAt({2026, 3, 1, 10, 0, 0});
    EXPECT_EQ(button->Get<Label>()->text(), "");
    button->Send("OnClick");
    Step(kCardFrames + 1);
    EXPECT_THAT(events, testing::Contains(Pair(RewardAdShowFinished, 1)));
    // The three minutes run from about the click, not from the end of the video, so the seconds
    // the card took are already gone.
    EXPECT_EQ(button->Get<Label>()->text(), "CD 02:56");

    events.clear();
    // The wait ends at about 10:03:00. Just after 10:02:51 a little under 9 seconds remain, shown
    // as 8 because fractions are cut off. Advancing by 9.5 passes the end and clears the label.
    button = launchAt({2026, 3, 1, 10, 2, 51});
    button->Send("OnClick");
    Step();
    EXPECT_EQ(button->Get<Label>()->text(), "CD 00:08");
    EXPECT_THAT(events, IsEmpty());
    Clock::Advance(9.5);
    Step();
    EXPECT_EQ(button->Get<Label>()->text(), "");
}

TEST_F(Ads, StampingALocationKeepsTheTablesOtherFields) {
    const DateTime noon{2026, 3, 1, 12};
    // The record passed in differs from the table in its last two fields, yet only the time is
    // taken from it; 300 and false remain.
    InterstitialLocations::SetLocationLastShownAdTimeStamp({LocationID::gameover_after_countup, {}, 1, true}, noon);
    EXPECT_THAT(InterstitialLocations::GetLocation(LocationID::gameover_after_countup),
                testing::FieldsAre(LocationID::gameover_after_countup, noon, 300, false));
}

TEST_F(Ads, AnOfferAnnouncesOnlyANewTexture) {
    TapjoyOffer offer;
    int changes = 0;
    offer.textureChanged.Subscribe(this, [&changes] { ++changes; });
    const auto icon = std::make_shared<Texture>(Image::Filled(1, 1, kWhite));
    offer.setTexture(icon);
    // Setting the same texture again must not announce a change, so the count stays at 1.
    offer.setTexture(icon);
    EXPECT_EQ(changes, 1);
}

}  // namespace
