#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

/// The names of what can happen to an advert.
struct AdvertEvent {
    static constexpr std::string_view kLoaded = "onAdLoaded";
    static constexpr std::string_view kFailedToLoad = "onAdFailedToLoad";
    static constexpr std::string_view kOpened = "onAdOpened";
    static constexpr std::string_view kWillDismiss = "adViewWillDismissScreen";
    static constexpr std::string_view kClosed = "onAdClosed";
    static constexpr std::string_view kLeftApplication = "onAdLeftApplication";
    static constexpr std::string_view kVideoStarted = "onRewardedVideoStarted";
    static constexpr std::string_view kRewarded = "onRewarded";
};

/// The way to an advertising network. Until it is initialised, calls do nothing and nothing is ready. Its answers
/// come between frames, never inside a call.
class AdvertClient {
public:
    /// An event's name, and a message.
    using Events = Event<std::string_view, std::string_view>;
    enum class BannerSize { Standard };
    enum class BannerPlace { TopCenter, BottomCenter };

    /// The local stand-in, unless another client has been installed.
    static AdvertClient& Instance();
    static void Install(std::unique_ptr<AdvertClient> client);

    virtual ~AdvertClient() = default;

    virtual void Initialise(const std::string& bannerUnit, const std::string& interstitialUnit) = 0;
    virtual void ShowBanner(BannerSize size, BannerPlace place, int margin) = 0;
    virtual void RemoveBanner() = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;
    virtual void LoadRewardedVideo(const std::string& unit) = 0;
    virtual bool IsRewardedVideoReady() const = 0;
    virtual void ShowRewardedVideo() = 0;

    /// The engine's calls, before each frame. While an advert covers the game, no frame is run.
    virtual bool StepCover() { return false; }
    void DeliverAnswers();

    Events bannerEvents;
    Events interstitialEvents;
    Events rewardedVideoEvents;

protected:
    void Answer(const Events& events, std::string_view name, std::string_view message = {});

private:
    struct Queued {
        const Events* events;
        std::string name;
        std::string message;
    };

    std::vector<Queued> answers;
};

}  // namespace engine
