#pragma once

#include <string>

#include "engine/core/Enum.h"
#include "engine/core/JsonFwd.h"
#include "ui/navigator/UIBaseScreen.h"

class MyMedalView;
class TopRunScrollView;
namespace engine {
class Toggle;
}

/// The weekly ranking. It asks for nothing itself: a ranking service's client opens the loading popup, may set a
/// time-out, and hands the reply to `PullListListener`.
class RankScreen final : public UIBaseScreen {
public:
    ENGINE_MEMBER_ENUM(RankPopupType, HighScore, Medal, None)
    ENGINE_MEMBER_ENUM(PullListResult, NetError, NoData, DataError, ServerError, Success, None)

    static void Describe(engine::Type<RankScreen>& type);

    void Show() override;
    void Hide() override;

    RankPopupType Type() const { return tab; }
    void ChangeState(RankPopupType type);
    /// For the score tab's toggle.
    void ToggleGroupChange();

    /// Takes a reply, and tells the outcome in a banner. The reply is empty when the service could not be reached,
    /// {"status": 1, "msg": "..."} for a refusal, or else the rows with the player's own first:
    /// [{"r": rank, "s": score, "i": "an info object as JSON text"}]. Only good rows change what is stored.
    void PullListListener(const std::string& data);
    /// Closes the loading popup after that long, unless a reply comes first.
    void CloseLoadingPopupAfter(double seconds);
    /// The player has stopped waiting: replies show nothing, up to and including the next good one.
    void SetCancelShow() { cancleShow = true; }

    PullListResult result = PullListResult::None;

private:
    void CloseLoadingPopup();
    void TakeRefusal(const engine::Json& reply);
    void TakeRows(const engine::Json& reply);
    void Report(PullListResult outcome, std::string message);
    void SliderIn(std::string message) const;

    engine::Ref<TopRunScrollView> highScore;
    engine::Ref<MyMedalView> medal;
    engine::Ref<engine::Toggle> toggleScore;
    RankPopupType tab = RankPopupType::HighScore;
    bool cancleShow = false;
};
