/*
 * Draws one cell of the daily word streak. Init binds the cell to a day and writes its reward, and
 * RefreshDay then reads the player's streak and hands over to one of two painters, chosen by the
 * authored day type. Init paints no state itself, so a refresh has to follow it. Both painters
 * work from the same reached day, which is the index of the cell that counts as today.
 */
#include "progression/rewards/DayHelper.h"

#include <algorithm>

#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/profile/PlayerInfo.h"
#include "foundation/text/LanguageKey.h"
#include "foundation/text/Strings.h"
#include "foundation/utility/LogAbout.h"
#include "progression/rewards/DailyWord.h"

using namespace engine;

ENGINE_COMPONENT(DayHelper);

namespace {

// The streak is clamped to this, and the last cell has index kDays - 1, so a change here also
// needs a matching set of cells on the screen.
constexpr int kDays = 5;

void Paint(Label& label, Color color, Color shadow) {
    label.color = color;
    label.effectColor = shadow;
}

}  // namespace

// Binds the authored values to members by name. A renamed string no longer matches data saved
// under the old one.
void DayHelper::Describe(Type<DayHelper>& type) {
    type.Field("dayType", &DayHelper::dayType)
        .Field("ForceActive", &DayHelper::ForceActive)
        .Field("UnlockColors", &DayHelper::UnlockColors)
        .Field("dayLabel", &DayHelper::dayLabel)
        .Field("rewardLabel", &DayHelper::rewardLabel)
        .Field("checkBackLabel", &DayHelper::checkBackLabel)
        .Field("checkMark", &DayHelper::checkMark)
        .Field("backgroundInactive", &DayHelper::backgroundInactive)
        .Field("ActiveDayColor", &DayHelper::ActiveDayColor)
        .Field("ActiveDayShadowColor", &DayHelper::ActiveDayShadowColor)
        .Field("ActiveRewardColor", &DayHelper::ActiveRewardColor)
        .Field("ActiveRewardShadowColor", &DayHelper::ActiveRewardShadowColor)
        .Field("ActiveLastDayBackgroundColor", &DayHelper::ActiveLastDayBackgroundColor)
        .Field("ActiveLastDayDayColor", &DayHelper::ActiveLastDayDayColor)
        .Field("ActiveLastDayDayShadowColor", &DayHelper::ActiveLastDayDayShadowColor)
        .Field("ActiveLastDayRewardShadowColor", &DayHelper::ActiveLastDayRewardShadowColor)
        .Field("InactiveDayColor", &DayHelper::InactiveDayColor)
        .Field("InactiveDayShadowColor", &DayHelper::InactiveDayShadowColor)
        .Field("InactiveRewardColor", &DayHelper::InactiveRewardColor)
        .Field("InactiveRewardShadowColor", &DayHelper::InactiveRewardShadowColor)
        .Field("InactiveLastDayBackgroundColor", &DayHelper::InactiveLastDayBackgroundColor)
        .Field("InactiveLastDayDayColor", &DayHelper::InactiveLastDayDayColor)
        .Field("InactiveLastDayDayShadowColor", &DayHelper::InactiveLastDayDayShadowColor)
        .Field("InactiveLastDayRewardShadowColor", &DayHelper::InactiveLastDayRewardShadowColor);
}

void DayHelper::Init(int dayIndex) {
    day = dayIndex;
    const std::optional<DailyWord::DailyWordReward> reward = DailyWord::GetRewardForDay(day);
    // With no table the label is blanked, so that no authored placeholder shows. A chest has no
    // amount to print, and its label keeps the text it has.
    if (!reward) {
        rewardLabel->setText("");
    } else if (reward->type != DailyWord::DailyWordRewardType::Chest) {
        rewardLabel->setText(std::to_string(reward->Amount));
    }
    // Both flags are reset here, so a caller that wants either one has to set it after Init.
    ForceActive = UnlockColors = false;
}

void DayHelper::RefreshDay() {
    if (UnlockColors) return;
    bool doneToday = false;
    // The call also sets doneToday, which is why the next line can rely on it. Longer streaks are
    // held at five: a streak of 8 gives a reached day of 5, or 4 once today is done, and both
    // count as reaching the last cell.
    const int streak = std::clamp(PlayerInfo::Instance().GetDailyWordDaysInARow(doneToday), 0, kDays);
    // The streak includes today once today's word is done. With a streak of 3, the fourth cell
    // (index 3) is today while the word is open, and the third (index 2) is today after it is
    // done.
    const int reachedDay = doneToday ? streak - 1 : streak;
    switch (dayType) {
        case DayType::regular: return ShowRegularDay(reachedDay, doneToday);
        // Reached is tested with "at least", because an unfinished day after a full streak gives 5
        // rather than 4. ForceActive has an effect only on this kind of cell.
        case DayType::lastDay: return ShowLastDay(reachedDay >= kDays - 1 || ForceActive, doneToday);
        case DayType::_notset: return LogAbout(Log::Level::Error, "Day was not set properly.", node());
    }
}

void DayHelper::ShowRegularDay(int reachedDay, bool doneToday) {
    const bool isToday = reachedDay == day;
    backgroundInactive->SetEnabled(!isToday);
    // Earlier days are ticked and later ones are not; today's tick waits for the word. Past and
    // future cells share the inactive colours, so the tick alone tells them apart.
    checkMark->SetEnabled(isToday ? doneToday : reachedDay > day);
    if (isToday) {
        dayLabel->setText(Strings::Get(LanguageKey::DAILY_CHALLENGE_TODAY_2));
        Paint(*dayLabel, ActiveDayColor, ActiveDayShadowColor);
        Paint(*rewardLabel, ActiveRewardColor, ActiveRewardShadowColor);
    } else {
        // Days are stored from 0 but shown from 1, so index 2 reads as day 3.
        dayLabel->setText(fmt::format("{} {}", Strings::Get(LanguageKey::DAILY_CHALLENGE_DAY), day + 1));
        Paint(*dayLabel, InactiveDayColor, InactiveDayShadowColor);
        Paint(*rewardLabel, InactiveRewardColor, InactiveRewardShadowColor);
    }
}

// Unlike a regular cell, this one keeps its background on and recolours it. Once it is ticked, the
// check-back label takes the place of the reward.
void DayHelper::ShowLastDay(bool reached, bool doneToday) {
    const bool checked = reached && doneToday;
    checkMark->SetEnabled(checked);
    checkBackLabel->SetEnabled(checked);
    rewardLabel->SetEnabled(!checked);
    if (reached) {
        backgroundInactive->color = ActiveLastDayBackgroundColor;
        dayLabel->setText(Strings::Get(LanguageKey::DAILY_CHALLENGE_TODAY_1));
        Paint(*dayLabel, ActiveLastDayDayColor, ActiveLastDayDayShadowColor);
        // This cell has no reward colour of its own, so the reward text shares the day colour and
        // differs only in its shadow.
        Paint(*rewardLabel, ActiveLastDayDayColor, ActiveLastDayRewardShadowColor);
    } else {
        backgroundInactive->color = InactiveLastDayBackgroundColor;
        dayLabel->setText(Strings::Get(LanguageKey::DAILY_CHALLENGE_DAY_5));
        Paint(*dayLabel, InactiveLastDayDayColor, InactiveLastDayDayShadowColor);
        rewardLabel->effectColor = InactiveLastDayRewardShadowColor;
    }
}
