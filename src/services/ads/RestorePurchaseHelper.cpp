/*
 * Runs a button that shows a rewarded ad and then refuses presses for three minutes. OnClick sets
 * the end of the wait and stores it as text, Created reads that text back so that the wait
 * outlasts a restart, and Step compares it with the clock in each frame to fill the label.
 */
#include "services/ads/RestorePurchaseHelper.h"

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "services/ads/QuorvSdk.h"
#include "ui/navigator/UIScreenController.h"

using namespace engine;

namespace {

constexpr std::string_view kNextFreeTimeKey = "NextFreeTimeStr2";
constexpr double kCoolDownSeconds = 180;

}  // namespace

ENGINE_COMPONENT(RestorePurchaseHelper);

void RestorePurchaseHelper::Describe(Type<RestorePurchaseHelper>& type) {
    type.Field("FreeDelayTime", &RestorePurchaseHelper::FreeDelayTime)
        .Message("OnClick", &RestorePurchaseHelper::OnClick);
}

void RestorePurchaseHelper::Created() {
    NextFreeDTime = DateTime::Parse(NextFreeTimeStr()).value_or(DateTime{});
    if (!FreeDelayTime) Log::Error("RestorePurchaseHelper on {} has no label", node().path());
}

void RestorePurchaseHelper::Step() {
    if (FreeDelayTime) FreeDelayTime->setText(IsCoolingDownOver() ? "" : "CD " + GetCoolingDownTime());
}

void RestorePurchaseHelper::OnClick() {
    if (!IsCoolingDownOver()) return;
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    // Returning here leaves the cool-down unstarted, so the player can press again once online.
    // Without a screen controller the check is skipped.
    if (screens && !screens->CheckNetwork()) return screens->PushPopup("NoNetworkPopup");

    QuorvSdk::Instance().ShowRewardAd("default", QuorvSdk::kRewardKeys);
    // A press at 12:00:00 sets 12:03:00; at 12:01:15 the label reads "CD 01:45".
    NextFreeDTime = Clock::Now() + TimeSpan::FromSeconds(kCoolDownSeconds);
    SetNextFreeTimeStr(NextFreeDTime.ToString());
}

bool RestorePurchaseHelper::IsCoolingDownOver() const { return Clock::Now() > NextFreeDTime; }

std::string RestorePurchaseHelper::GetCoolingDownTime() const {
    // Negative once the wait is over, so Step asks IsCoolingDownOver first.
    const TimeSpan left = NextFreeDTime - Clock::Now();
    return fmt::format("{:02}:{:02}", left.minutes(), left.seconds());
}

std::string RestorePurchaseHelper::NextFreeTimeStr() { return Preferences::GetString(kNextFreeTimeKey); }

void RestorePurchaseHelper::SetNextFreeTimeStr(const std::string& text) {
    Preferences::SetString(kNextFreeTimeKey, text);
}
