/*
 * Passes ad requests on to `admobdemo`, dropping the tags, and keeps the id of the reward asked
 * for. It also queues the quit popup and answers for the display size and the time.
 */
#include "services/ads/QuorvSdk.h"

#include "engine/core/ClassWide.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Display.h"
#include "services/ads/admobdemo.h"
#include "ui/navigator/UIScreenController.h"

using namespace engine;

QuorvSdk& QuorvSdk::Instance() { return ProcessInstance<QuorvSdk>(); }

void QuorvSdk::ShowBanner() { admobdemo::showbanner(); }

void QuorvSdk::CloseBanner() { admobdemo::hidebanner(); }

void QuorvSdk::ShowAd(std::string_view /*tag*/) { admobdemo::showInterstitial(); }

bool QuorvSdk::HasRewardAd(std::string_view /*tag*/) const { return admobdemo::HasReward(); }

void QuorvSdk::ShowRewardAd(int rewardId) {
    // Stored before the video is requested, so that an event raised during the call already finds
    // the new id.
    RewardCurID = rewardId;
    admobdemo::showRewardVideo();
}

void QuorvSdk::OnExit() {
    const std::string exitPopup = "EXITPopup";
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    // The controller may not exist yet, so it is tested before its popups are asked about.
    if (!screens || screens->GetCurrentPopupName() == "SaveMePopup" || screens->IsPopupAlreadyQueued(exitPopup)) return;
    screens->QueuePopup(exitPopup);
}

int QuorvSdk::GetScreenWidth() const { return Display::width(); }

int QuorvSdk::GetScreenHeight() const { return Display::height(); }

double QuorvSdk::GetCurrentTimeInMills() { return (Clock::Now() - DateTime::UnixEpoch()).totalSeconds() * 1000; }
