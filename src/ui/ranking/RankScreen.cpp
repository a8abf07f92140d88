/*
 * Switches between the score and medal views and takes in the ranking replies. PullListListener
 * ends the wait, sorts a reply into no answer, refusal or rows, and passes the last two to
 * TakeRefusal and TakeRows. Good rows go into the profile through StoreRankRows and are read back
 * from there to fill both views. Report keeps the outcome in result and queues a banner, which
 * cancleShow holds back.
 */
#include "ui/ranking/RankScreen.h"

#include "engine/core/Json.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Toggle.h"
#include "foundation/profile/PlayerInfo.h"
#include "ui/navigator/UIScreenController.h"
#include "ui/ranking/RankReply.h"
#include "ui/ranking/RankTabs.h"
#include "ui/slideins/UISliderInController.h"

using namespace engine;

ENGINE_COMPONENT(RankScreen);

namespace {

// One name ties the scheduled call to the check and the cancel in PullListListener, so the three
// must keep using the same one.
constexpr std::string_view kTimeOut = "CloseLoadingPopup";
constexpr int kStatusNoData = 1;
constexpr const char* kDataError = "Data Error.";

/// The player may have stopped waiting, and opened another popup since.
void EndWait() {
    UIScreenController& navigator = *UIScreenController::Instance();
    if (navigator.GetCurrentPopupName() == "RankLoadingPopup") navigator.ClosePopup();
}

}  // namespace

void RankScreen::Describe(engine::Type<RankScreen>& type) {
    type.Base<UIBaseScreen>()
        .Field("highScore", &RankScreen::highScore)
        .Field("medal", &RankScreen::medal)
        .Field("toggleScore", &RankScreen::toggleScore)
        .Message("ToggleGroupChange", &RankScreen::ToggleGroupChange)
        .Message("PullListListener", &RankScreen::PullListListener)
        .Message("CloseLoadingPopup", &RankScreen::CloseLoadingPopup)
        .Message("CloseLoadingPopupAfter", &RankScreen::CloseLoadingPopupAfter)
        .Message("SetCancelShow", &RankScreen::SetCancelShow);
}

void RankScreen::Show() {
    UIBaseScreen::Show();
    ChangeState(RankPopupType::HighScore);
}

void RankScreen::Hide() {
    UIBaseScreen::Hide();
    ChangeState(RankPopupType::None);
}

// For None the toggle is switched off, which its callback takes for Medal. The lines after
// setValue then put None in place and hide both views.
void RankScreen::ChangeState(RankPopupType type) {
    toggleScore->setValue(type == RankPopupType::HighScore);  // First, since the toggle calls back with its own tab.
    tab = type;
    highScore->node().SetActive(type == RankPopupType::HighScore);
    medal->node().SetActive(type == RankPopupType::Medal);
}

void RankScreen::ToggleGroupChange() {
    ChangeState(Toggle::JustChanged()->value() ? RankPopupType::HighScore : RankPopupType::Medal);
}

void RankScreen::PullListListener(const std::string& data) {
    if (IsCallPending(kTimeOut)) {
        CancelCall(kTimeOut);
        EndWait();
    }
    if (data.empty()) return Report(PullListResult::NetError, "Net Error");
    const Json reply = ParseJson(data).value_or(Json{});
    // Looks at the raw text, so a refusal that is cut short and does not parse still goes to
    // TakeRefusal. A "status" inside the info text of a row does not match, because its closing
    // quote is escaped there.
    if (data.find("\"status\"") != std::string::npos) return TakeRefusal(reply);
    TakeRows(reply);
}

void RankScreen::CloseLoadingPopupAfter(double seconds) {
    CallAfter(kTimeOut, seconds, [this] { CloseLoadingPopup(); });
}

void RankScreen::CloseLoadingPopup() {
    if (result != PullListResult::Success) EndWait();
}

void RankScreen::TakeRefusal(const Json& reply) {
    if (!reply.is_object() || reply.empty()) return SliderIn(kDataError);
    if (!reply.contains("status")) return;
    if (!reply["status"].is_number_integer() || !reply.contains("msg") || !reply["msg"].is_string()) {
        return Report(PullListResult::DataError, kDataError);
    }
    // A status of 1 gives NoData and another whole number, such as 7, gives ServerError; the
    // banner shows the service's own words in both cases.
    Report(reply["status"] == kStatusNoData ? PullListResult::NoData : PullListResult::ServerError,
           reply["msg"].get<std::string>());
}

void RankScreen::TakeRows(const Json& reply) {
    if (!StoreRankRows(reply)) return Report(PullListResult::DataError, kDataError);
    Report(PullListResult::Success, "Get Successed.");
    // Cleared only after Report has looked at the flag. The good reply that ends the silence is
    // thus stored without a banner or a refill, and the next one shows again.
    if (std::exchange(cancleShow, false)) return;

    const TopRunData& ranking = PlayerInfo::Instance().topRunData();
    highScore->FillTable(ranking);
    medal->UpdateUI(ranking.hasGoldMedal, ranking.hasSliverMedal, ranking.hasBronzeMedal);
}

void RankScreen::Report(PullListResult outcome, std::string message) {
    result = outcome;
    SliderIn(std::move(message));
}

void RankScreen::SliderIn(std::string message) const {
    const Ref<UISliderInController> banners = UISliderInController::Instance();
    if (banners && !cancleShow)
        banners->QueueSlideIn({UISliderInController::SlideInType::TopRunTip, std::move(message)});
}
