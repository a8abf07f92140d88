/*
 * Loads and shows banners, interstitials and rewarded videos through one advert client, with all
 * state shared class-wide. The first controller fetches the configuration, subscribes the two
 * event handlers, initialises the client and pre-loads. From then on the handlers drive the cycle:
 * a closed interstitial is replaced at once, while a closed video sets a start time that Step
 * watches before it loads the next. A separate timed gate decides whether pausing or resuming the
 * app may show an interstitial.
 */
#include "services/ads/admobdemo.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/AdvertClient.h"
#include "engine/platform/Folders.h"
#include "engine/platform/WebRequest.h"
#include "engine/scene/Type.h"
#include "services/ads/QuorvSdkListener.h"

using namespace engine;

namespace {

constexpr double kReloadDelay = 1.5;
constexpr double kPauseInterstitialGap = 8;
constexpr std::string_view kGateRoutine = "gate";
/// An event with this message makes the close of the video pass without a pre-load.
constexpr std::string_view kNoReloadMessage = "1";

struct State {
    std::string Banner_ID;
    std::string AD_ID;
    std::string Video_ID;
    std::string appid;
    Ref<admobdemo> instance;
    /// Empty until a controller has been created.
    AdvertClient* mainad = nullptr;
    bool showad = true;
    /// The latest load of a video was not one that the player asked for.
    bool prLoadVIS = false;
    bool canshowad = false;
    /// A video has started, and its close has not been seen.
    bool closeViedo = false;
    /// When the wait before the next video's pre-load began.
    std::optional<double> startTime;
};

ClassWide<State> state;

bool HasClient() {
    if (!state->mainad) Log::Warning("No advert can be shown: the scene has no ad controller");
    return state->mainad;
}

// Gives false for text that is not a JSON object or lacks one of the four keys. Settings are
// written as they are found, so those before a missing key have already changed by then.
bool ReadConfiguration(const std::string& text) {
    const std::optional<Json> file = ParseJson(text);
    if (!file || !file->is_object()) return false;
    const std::pair<const char*, std::string&> settings[] = {{"admod_bannerid", state->Banner_ID},
                                                             {"admod_Interstitialid", state->AD_ID},
                                                             {"admod_videoid", state->Video_ID},
                                                             {"appid", state->appid}};
    for (const auto& [key, setting] : settings) {
        const auto value = file->find(key);
        if (value == file->end()) return false;
        // An id written as a bare number is accepted too, and kept as its JSON text.
        setting = value->is_string() ? value->get<std::string>() : ToJsonText(*value);
    }
    return true;
}

void PreloadInterstitial() {
    if (state->showad && state->mainad && !state->mainad->IsInterstitialReady()) state->mainad->LoadInterstitial();
}

void PreloadVideo() {
    if (!state->showad || !state->mainad) return;
    // Set even when a video is ready and nothing is loaded, so a load failure reported after this
    // counts as a pre-load's.
    state->prLoadVIS = true;
    if (!state->mainad->IsRewardedVideoReady()) state->mainad->LoadRewardedVideo(state->Video_ID);
}

void OnInterstitialEvent(std::string_view name, std::string_view /*message*/) {
    if (name == AdvertEvent::kClosed) PreloadInterstitial();
}

void OnVideoEvent(std::string_view name, std::string_view message) {
    using enum QuorvSdk::AdEventType;
    // This runs before the name is looked at, so the message counts on an event of any kind. On
    // the close itself, it clears the flag just before the exchange below reads it.
    if (message == kNoReloadMessage) state->closeViedo = false;

    if (name == AdvertEvent::kVideoStarted) {
        state->closeViedo = true;
        QuorvSdkListener::ExeOnEvent(RewardAdShowStart);
    } else if (name == AdvertEvent::kClosed) {
        // Only the first close after a start begins the wait; a repeated one finds the flag false
        // and leaves the time alone, though it is still reported.
        if (std::exchange(state->closeViedo, false)) state->startTime = Time::now();
        QuorvSdkListener::ExeOnEvent(RewardAdClosed);
    } else if (name == AdvertEvent::kFailedToLoad && !state->prLoadVIS) {
        state->startTime = Time::now();
        QuorvSdkListener::ExeOnEvent(RewardAdLoadFailed);
    } else if (name == AdvertEvent::kRewarded) {
        QuorvSdkListener::ExeOnEvent(RewardAdShowFinished);
    }
}

}  // namespace

ENGINE_COMPONENT(admobdemo);

void admobdemo::Describe(Type<admobdemo>& type) { type.Message("sSTAR", &admobdemo::sSTAR); }

Ref<admobdemo> admobdemo::Instance() { return state->instance; }

void admobdemo::Created() {
    // A second controller neither replaces the first nor configures again, so the handlers are not
    // subscribed twice from here.
    if (state->instance) return;
    state->instance = this;
    state->mainad = &AdvertClient::Instance();
    StartRoutine(Configure());
}

Routine admobdemo::Configure() {
    WebRequest request(Folders::assets() + "/appconfig.json");
    while (!request.Poll()) co_await NextFrame{};
    // Without a readable configuration StartAD is not run, so no handler is subscribed and nothing
    // is pre-loaded.
    if (request.error().empty() && ReadConfiguration(request.text())) StartAD();
}

void admobdemo::StartAD() {
    // Subscribed before the client is initialised, so that no event from the first loads is
    // missed.
    state->mainad->rewardedVideoEvents.Subscribe(OnVideoEvent);
    state->mainad->interstitialEvents.Subscribe(OnInterstitialEvent);
    state->mainad->Initialise(state->Banner_ID, state->AD_ID);
    LoadAD();
}

void admobdemo::LoadAD() {
    PreloadInterstitial();
    PreloadVideo();
}

void admobdemo::showbanner() {
    if (!state->showad || !HasClient()) return;
    state->mainad->ShowBanner(AdvertClient::BannerSize::Standard, AdvertClient::BannerPlace::TopCenter, 0);
}

void admobdemo::hidebanner() {
    if (state->showad && HasClient()) state->mainad->RemoveBanner();
}

void admobdemo::showInterstitial() {
    if (!state->showad) return;
    // Unlike the other calls, this one fetches the client itself, so it works before a controller
    // exists.
    if (!state->mainad) state->mainad = &AdvertClient::Instance();
    if (state->mainad->IsInterstitialReady()) return state->mainad->ShowInterstitial();
    state->mainad->LoadInterstitial();
    PreloadInterstitial();
}

void admobdemo::showRewardVideo() {
    // Marks the coming load as the player's own, so that OnVideoEvent reports its failure.
    state->prLoadVIS = false;
    if (!HasClient()) return;
    if (state->mainad->IsRewardedVideoReady()) return state->mainad->ShowRewardedVideo();
    state->mainad->LoadRewardedVideo(state->Video_ID);
}

bool admobdemo::HasReward() { return HasClient() && state->mainad->IsRewardedVideoReady(); }

void admobdemo::Step() {
    if (!state->startTime || Time::now() - *state->startTime <= kReloadDelay) return;
    // Cleared first, so one close leads to one round of pre-loading and not one in every frame.
    state->startTime.reset();
    PreloadVideo();
    PreloadVideo();  // Asks again unless the first made a video ready at once.
}

void admobdemo::AppPaused(bool /*paused*/) {
    if (!state->canshowad) return;
    showInterstitial();
    sSTAR();
}

void admobdemo::sSTAR() {
    // Without this, an earlier wait would still be running and would open the gate too soon.
    StopRoutine(kGateRoutine);
    StartRoutine(kGateRoutine, HoldPauseInterstitial());
}

Routine admobdemo::HoldPauseInterstitial() {
    // With the gate shut at second 0, it opens at 8. A pause at 10 asks for an interstitial and
    // shuts it again, so a resume at 13 does nothing.
    state->canshowad = false;
    co_await Seconds{kPauseInterstitialGap};
    state->canshowad = true;
}
