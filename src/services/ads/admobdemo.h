#pragma once

#include "engine/scene/Component.h"

/// The ad controller: the only class that talks to the advert client. Its state is class-wide, and a scene needs one
/// of it for any video to pay.
class admobdemo final : public engine::Component {
public:
    static void Describe(engine::Type<admobdemo>& type);
    static engine::Ref<admobdemo> Instance();

    static void showbanner();
    static void hidebanner();
    /// With nothing ready, these two only ask for a load.
    static void showInterstitial();
    static void showRewardVideo();
    static bool HasReward();

    void StartAD();
    static void LoadAD();
    /// From now on, pausing or resuming the app may show an interstitial.
    void sSTAR();

private:
    void Created() override;
    void Step() override;
    void AppPaused(bool paused) override;

    engine::Routine Configure();
    engine::Routine HoldPauseInterstitial();
};
