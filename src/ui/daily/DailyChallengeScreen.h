#pragma once

#include <vector>

#include "ui/navigator/UIBaseScreen.h"

class DayHelper;
namespace engine {
class Label;
class Widget;
}  // namespace engine

/// The daily word: the streak's five days, and the reward that the next word pays.
class DailyChallengeScreen final : public UIBaseScreen {
public:
    static void Describe(engine::Type<DailyChallengeScreen>& type);

    void Init() override;
    void Show() override;

private:
    void Created() override;
    void RefreshDailyChallengeScreen();
    void ShowReward(int dayIndex);

    std::vector<engine::Ref<DayHelper>> dayHelpers;
    /// One for each day; the last is the mystery box.
    std::vector<engine::Ref<engine::Node>> rewardIcons;
    engine::Ref<engine::Label> coinRewardLabel;
    /// The first shows until today's word is complete, and the others from then on.
    engine::Ref<engine::Node> challengeActive;
    std::vector<engine::Ref<engine::Widget>> challengeCompletedWidgets;
    /// The word comes from outside, so there may be none. One of these two shows.
    engine::Ref<engine::Node> withWord;
    engine::Ref<engine::Node> withoutWord;

    engine::Ref<engine::Label> topTitleLabel;
    engine::Ref<engine::Label> collectLettersLabel;
    engine::Ref<engine::Label> nextChallengeLabel;
    engine::Ref<engine::Label> comeBackLabel;
    engine::Ref<engine::Label> mysteryBoxRewardLabel;
    engine::Ref<engine::Label> comeBackForMoreLabel;
};
