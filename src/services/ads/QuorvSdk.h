#pragma once

#include <string_view>

#include "engine/core/Enum.h"

/// The screens' one door to advertising. Answers come later, through `QuorvSdkListener::OnAdEvent`.
class QuorvSdk {
public:
    ENGINE_MEMBER_ENUM(AdEventType, FullAdLoadCompleted = 1, FullAdLoadFailed, RewardAdLoadFailed,
                       RewardAdLoadCompleted, RewardAdShowStart, RewardAdShowFinished, RewardAdShowFailed,
                       RewardAdClosed, FullAdClosed, FullAdShown, FullAdClicked, BannerAdClicked, CrossAdClicked,
                       AdLoadCompleted, AdLoadFailed, AdShown, AdClosed);

    /// What a rewarded video is watched for.
    static constexpr int kRewardCoins = 0;
    static constexpr int kRewardKeys = 1;
    static constexpr int kRewardRevive = 2;
    static constexpr int kRewardDoubleCoins = 3;

    static QuorvSdk& Instance();

    /// There is nothing to prepare: the ad controller configures itself.
    void Init() {}

    // A tag names the place that asks; the network has no use for it.
    void ShowBanner();
    void CloseBanner();
    void ShowAd(std::string_view tag);
    bool HasRewardAd(std::string_view tag = {}) const;
    void ShowRewardAd(int rewardId);
    void ShowRewardAd(std::string_view /*tag*/, int rewardId) { ShowRewardAd(rewardId); }
    void enableBackHomeAd(bool enabled, std::string_view /*adPos*/) { BACK_HOME_AD_ENABLE = enabled; }

    /// The back or home key: asks whether to quit, unless that or the revive offer is being asked already.
    void OnExit();

    int GetScreenWidth() const;
    int GetScreenHeight() const;
    /// Since the start of 1970, on the local clock.
    static double GetCurrentTimeInMills();

    /// The reward of the latest request, which every ad event carries.
    int RewardCurID = kRewardCoins;
    bool BACK_HOME_AD_ENABLE = false;
};
