#pragma once

#include "engine/platform/AdvertClient.h"

namespace engine {

class AdvertCard;

/// Stands in for an advertising network, and contacts no one. Banners draw nothing, interstitials are never ready,
/// and a rewarded video is a card that says there is no advert to show.
class LocalAdvertClient final : public AdvertClient {
public:
    void Initialise(const std::string& /*bannerUnit*/, const std::string& /*interstitialUnit*/) override {
        initialised = true;
    }
    void ShowBanner(BannerSize, BannerPlace, int /*margin*/) override {}
    void RemoveBanner() override {}
    void LoadInterstitial() override {}
    bool IsInterstitialReady() const override { return false; }
    void ShowInterstitial() override {}
    void LoadRewardedVideo(const std::string& unit) override;
    bool IsRewardedVideoReady() const override { return videoReady; }
    void ShowRewardedVideo() override;

    bool StepCover() override;

private:
    bool initialised = false;
    bool videoReady = false;
    Ref<AdvertCard> card;
};

}  // namespace engine
