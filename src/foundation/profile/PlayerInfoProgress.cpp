// The player's tasks, scores and runs.
#include <algorithm>

#include "foundation/profile/PlayerInfo.h"
#include "run/stats/GameStats.h"

using namespace engine;

namespace {

// Task sets count from 0, so this value is reached at set 29.
constexpr int kHighestRawMultiplier = 30;
constexpr int kCharacterDayBonus = 5;
constexpr int kScoreBoosterBonus = 5;
/// A higher score is not believed by the weekly ranking.
constexpr int kHighestWeeklyScore = 5'000'000;

constexpr int kRunsBeforeSaveMe = 4;
constexpr int kRunsBetweenHints = 5;
// A player beyond these has found the thing without a hint.
constexpr int kHighestMultiplierForTaskHint = 4;
constexpr int kMostOwnedForMenuHint = 1;

}  // namespace

// Being given the current set again changes nothing, so progress survives. With resetProgress
// false the old slots stay under the new set. The event is raised because rawMultiplier follows
// the task set.
void PlayerInfo::InitCurrentTaskSet(int taskSet, int taskCount, bool resetProgress) {
    if (taskSet == data.currentTaskSet) return;
    if (resetProgress) data.currentTaskProgress.assign(taskCount, 0);
    Store(data.currentTaskSet, taskSet);
    onScoreMultiplierChanged.Raise();
}

// A task outside the stored slots reads as 0, which covers a list that is shorter than the set.
int PlayerInfo::GetCurrentTaskProgress(int task) const {
    return task >= 0 && task < std::ssize(data.currentTaskProgress) ? data.currentTaskProgress[task] : 0;
}

// Grows the list up to the task that is needed, with zeros in between. A negative task does not
// grow it and makes at() throw.
void PlayerInfo::SetCurrentTaskProgress(int task, int progress) {
    std::vector<int>& slots = data.currentTaskProgress;
    if (task >= std::ssize(slots)) slots.resize(task + 1);  // A save may hold fewer than the set has.
    Change(slots.at(task), progress);
}

// True only for the step that reaches the target: with a target of 3, going from 2 to 3 gives
// true, and later calls give false without changing the progress.
bool PlayerInfo::IncrementCurrentTaskProgress(int task, int target) {
    const int progress = GetCurrentTaskProgress(task);
    if (progress >= target) return false;
    SetCurrentTaskProgress(task, progress + 1);
    return progress + 1 == target;
}

// Zero means not yet worked out, and the first value comes from the task set: set 4 gives 5.
// Before any set, at -1, the result is 0 and is worked out again next time.
int PlayerInfo::taskCompletedSum() {
    if (data.taskCompletedSum == 0) data.taskCompletedSum = data.currentTaskSet + 1;
    return data.taskCompletedSum;
}

// Sets -1 and 0 both give 1, set 10 gives 11, and set 29 or later gives 30.
int PlayerInfo::rawMultiplier() const { return std::clamp(data.currentTaskSet, 0, kHighestRawMultiplier - 1) + 1; }

// The bonuses are added before doubling: a raw 10 with both bonuses is 20, and 40 when doubled.
int PlayerInfo::scoreMultiplier() const {
    const GameStats& run = GameStats::Instance();
    const int multiplier = rawMultiplier() + (run.characterDayEventActivated() ? kCharacterDayBonus : 0) +
                           (run.scoreBoosterActivated() ? kScoreBoosterBonus : 0);
    return scoreDoubled ? multiplier * 2 : multiplier;
}

void PlayerInfo::setDoubleScore(bool doubled) {
    // The exchange stores the new value and yields the old one, so the event is raised only on a
    // real change.
    if (std::exchange(scoreDoubled, doubled) != doubled) onScoreMultiplierChanged.Raise();
}

// A score over the weekly limit can still become the overall best. A better weekly score only
// waits in unconfirmedWeeklyBest until SetWeeklyHighestScore takes it over.
void PlayerInfo::setHighestScore(int score) {
    Change(data.highestScore, std::max(data.highestScore, score));
    if (score <= kHighestWeeklyScore && score > data.weeklyHighestScore) Store(unconfirmedWeeklyBest, score);
}

void PlayerInfo::setWeeklyHighestScore(int score) {
    Change(data.weeklyHighestScore, std::max(data.weeklyHighestScore, score));
}

// Takes the waiting score and clears it in one step. With nothing waiting it passes 0, which
// cannot lower the record.
void PlayerInfo::SetWeeklyHighestScore() { setWeeklyHighestScore(std::exchange(unconfirmedWeeklyBest, 0)); }

void PlayerInfo::RunCompleted() {
    Store(data.numberOfRuns, data.numberOfRuns + 1);
    // The count already includes this run, so the fourth completed run turns the popup on.
    if (data.numberOfRuns >= kRunsBeforeSaveMe) data.isSaveMePopupEnabled = true;
    if (!dailyPopupHandled) JudgeDailyLandingPopup();
    // Hints are judged on every fifth run: counts 1 to 4 return here, and 5 starts again from 0.
    if (++data.numberOfRunsSinceLastGuideline < kRunsBetweenHints) return;
    data.numberOfRunsSinceLastGuideline = 0;
    JudgeHints();
}

// Until today's award is claimed the popup stays due and is judged again after each run. Once
// claimed, it counts as handled and RunCompleted stops asking. The query also ends a broken
// streak.
void PlayerInfo::JudgeDailyLandingPopup() {
    bool claimedToday = false;
    GetDailyLandingDaysInRow(claimedToday);
    dailyPopupDue = !claimedToday;
    dailyPopupHandled = claimedToday;
}

/// At most one hint comes due at a time. One that is no longer needed counts as shown.
void PlayerInfo::JudgeHints() {
    // The menu hint waits until the task hint is settled. A raw multiplier of 4 makes the task
    // hint due and ends here; at 5 it is marked as shown and the menu hint is judged in the same
    // call.
    if (!data.hasShownTask1Popup) {
        data.shouldShowTask1Popup = rawMultiplier() <= kHighestMultiplierForTaskHint;
        if (data.shouldShowTask1Popup) return;
        data.hasShownTask1Popup = true;
    }
    if (!data.hasShownPlayerMenuPopup) {
        data.shouldShowPlayerMenuPopup = HasThemeUnlockedForCharactersNum() <= kMostOwnedForMenuHint;
        data.hasShownPlayerMenuPopup = !data.shouldShowPlayerMenuPopup;
    }
}

int PlayerInfo::IncrementUnreportedGames() {
    // Set only when the count leaves 0, so the time belongs to the first unreported game and not
    // the latest.
    if (data.unreportedGames == 0) data.unreportedGamesTimestamp = Clock::Now();
    Store(data.unreportedGames, data.unreportedGames + 1);
    return data.unreportedGames;
}

void PlayerInfo::BreadCrumbShownOnFrontPage() {
    Store(data.numberOfBreadCrumbsShownOnFrontPage, data.numberOfBreadCrumbsShownOnFrontPage + 1);
}
