/*
 * Presents the profile's daily word progress: the days, the reward icons, and the panels for a
 * word that is open, complete or absent. Init numbers the day helpers and must come before Show,
 * which redraws them. Created sets the fixed captions once, while RefreshDailyChallengeScreen
 * reads from the profile whatever can change between showings. ShowReward then works from a single
 * day index that is shared by the icons and the amount.
 */
#include "ui/daily/DailyChallengeScreen.h"

#include <algorithm>

#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/profile/PlayerInfo.h"
#include "foundation/text/LanguageKey.h"
#include "foundation/text/Strings.h"
#include "progression/rewards/DailyWord.h"
#include "progression/rewards/DayHelper.h"

using namespace engine;

ENGINE_COMPONENT(DailyChallengeScreen);

namespace {

// The highest index that ShowReward is given, and the one day without a coin amount.
constexpr int kBoxDay = 4;  // Counted from 0.

}  // namespace

void DailyChallengeScreen::Describe(Type<DailyChallengeScreen>& type) {
    using Self = DailyChallengeScreen;
    type.Base<UIBaseScreen>()
        .Field("dayHelpers", &Self::dayHelpers)
        .Field("rewardIcons", &Self::rewardIcons)
        .Field("coinRewardLabel", &Self::coinRewardLabel)
        .Field("challengeActive", &Self::challengeActive)
        .Field("challengeCompletedWidgets", &Self::challengeCompletedWidgets)
        .Field("withWord", &Self::withWord)
        .Field("withoutWord", &Self::withoutWord)
        .Field("topTitleLabel", &Self::topTitleLabel)
        .Field("collectLettersLabel", &Self::collectLettersLabel)
        .Field("nextChallengeLabel", &Self::nextChallengeLabel)
        .Field("comeBackLabel", &Self::comeBackLabel)
        .Field("mysteryBoxRewardLabel", &Self::mysteryBoxRewardLabel)
        .Field("comeBackForMoreLabel", &Self::comeBackForMoreLabel);
}

void DailyChallengeScreen::Created() {
    topTitleLabel->setText(Strings::Get(LanguageKey::DAILY_CHALLENGE_TOP_TITLE));
    collectLettersLabel->setText(Strings::Get(LanguageKey::DAILY_CHALLENGE_COLLECT));
    nextChallengeLabel->setText(Strings::Get(LanguageKey::DAILY_CHALLENGE_NEXT_CHALLENGE));
    comeBackLabel->setText(Strings::Get(LanguageKey::DAILY_CHALLENGE_COME_BACK));
    mysteryBoxRewardLabel->setText(Strings::Get(LanguageKey::DAILY_CHALLENGE_SUPER_MYSTERY_BOX));
    comeBackForMoreLabel->setText(Strings::Get(LanguageKey::DAILY_CHALLENGE_COME_BACK_FOR_MORE));
}

void DailyChallengeScreen::Init() {
    UIBaseScreen::Init();
    // Days count from 0 here, as ShowReward's index does, whereas the log-in popup counts its days
    // from 1.
    for (int i = 0; i < std::ssize(dayHelpers); ++i) dayHelpers[i]->Init(i);
}

void DailyChallengeScreen::Show() {
    UIBaseScreen::Show();
    RefreshDailyChallengeScreen();
}

void DailyChallengeScreen::RefreshDailyChallengeScreen() {
    for (const Ref<DayHelper>& day : dayHelpers) day->RefreshDay();

    const PlayerInfo& profile = PlayerInfo::Instance();
    bool doneToday = false;
    // The call also fills doneToday, so it has to run before the lines below use the flag. A
    // streak of 2 picks index 2, the third day, and a streak of 9 is held at 4, so a long streak
    // stays on the box.
    ShowReward(std::clamp(profile.GetDailyWordDaysInARow(doneToday), 0, kBoxDay));
    challengeActive->SetActive(!doneToday);
    for (const Ref<Widget>& widget : challengeCompletedWidgets) widget->SetEnabled(doneToday);
    // Exactly one of the two nodes is active, since both calls test the same word.
    withWord->SetActive(!profile.dailyWord().empty());
    withoutWord->SetActive(profile.dailyWord().empty());
}

void DailyChallengeScreen::ShowReward(int dayIndex) {
    const bool isBox = dayIndex == kBoxDay;
    for (int i = 0; i < std::ssize(rewardIcons); ++i) {
        // On the box day the last icon shows whatever the length of the list. With five icons it
        // is the same one as index 4; with six, icons 4 and 5 both show.
        const bool shows = i == dayIndex || (isBox && i + 1 == std::ssize(rewardIcons));
        // The sprites are switched and not the node, so the node itself keeps its active state.
        for (const Ref<Sprite>& sprite : rewardIcons[i]->GetAllInChildren<Sprite>()) sprite->SetEnabled(shows);
    }
    coinRewardLabel->SetEnabled(!isBox);
    // Without a reward for the day the label keeps its earlier text. On the box day the label is
    // hidden, so no amount is written.
    if (const auto reward = DailyWord::GetRewardForDay(dayIndex); reward && !isBox) {
        coinRewardLabel->setText(std::to_string(reward->Amount));
    }
}
