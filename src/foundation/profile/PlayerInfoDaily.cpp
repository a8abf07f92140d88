// The two daily streaks: logging in, and spelling the daily word.
#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/profile/PlayerInfo.h"
#include "foundation/profile/RewardManager.h"
#include "progression/rewards/DailyLandingAwards.h"
#include "progression/rewards/DailyWord.h"
#include "progression/rewards/FreeRewardManager.h"
#include "progression/tasks/TasksManager.h"
#include "ui/slideins/UISlideInTaskSetHelper.h"
#include "ui/slideins/UISliderInController.h"
#include "world/pickups/DailyLetterPickup.h"

using namespace engine;

namespace {

using Banner = UISliderInController::SlideInType;

// A last payout on this day of the year or later, so 365 or 366, can be followed by day 1.
constexpr int kShortestYear = 365;

// Shared by the daily log-in and the daily word, so either of them advances both task targets.
void ReportDailyQuest() {
    TasksManager::Instance().PlayerDidThis(TaskTarget::DailyQuests);
    TasksManager::Instance().PlayerDidThis(TaskTarget::DailyQuestInRow);
}

// Without a banner controller the announcement is dropped and the caller goes on.
void Announce(Banner banner) {
    if (const auto banners = UISliderInController::Instance()) banners->QueueSlideIn({banner});
}

// The member pointer chooses between the coin and the key display. The amount is handed over
// before the banner is queued, and the banner is queued even when there is no helper slide to take
// the amount.
void AnnounceAmount(void (UISlideInTaskSetHelper::*show)(int), int amount) {
    const Ref<UISliderInController> banners = UISliderInController::Instance();
    if (banners && banners->taskSetHelperSlide) ((*banners->taskSetHelperSlide).*show)(amount);
    Announce(Banner::LettersCompleteCoins);
}

}  // namespace

// More than a getter: on a day without a claim it reopens the payout, and it ends the streak if
// the last claim was not yesterday. ReceiveDailyLandingPayout refuses while the paid flag is set,
// so this has to run on a new day before that can pay.
int PlayerInfo::GetDailyLandingDaysInRow(bool& Istoday) {
    const DateTime now = Clock::Now();
    const int lastClaim = data.dailyLandingLastPayoutDayOfYear;
    Istoday = lastClaim == now.dayOfYear();
    if (!Istoday) {
        // Yesterday is found by subtracting a day from the date, not 1 from the day number, so on
        // day 1 it correctly becomes 365 or 366.
        if (lastClaim != (now - TimeSpan::FromDays(1)).dayOfYear()) data.dailyLandingInRow = 0;
        Store(data.dailyLandingPayedOut, false);
    }
    return data.dailyLandingInRow;
}

// The award is chosen from the streak before today is added, so a streak of 0 pays the first
// award. The claim itself is recorded in the function handed to FreeRewardManager, so the day and
// the streak change only when that function runs.
void PlayerInfo::ReceiveDailyLandingPayout(std::function<void()> callback) {
    if (data.dailyLandingPayedOut) return;
    const std::vector<DailyLandingAward>& awards = *DailyLandingAwards::awards;
    // An empty table has to be caught here, because the clamp below would get an upper bound of
    // -1, under its lower bound of 0.
    if (awards.empty()) return Log::Error("There are no daily log-in awards");

    // A streak that outlasts the table goes on paying its last award.
    const auto day = std::clamp<std::ptrdiff_t>(data.dailyLandingInRow, 0, std::ssize(awards) - 1);
    // With seven awards, a streak of 9 has been clamped to index 6. The claim is recorded before
    // the caller's function runs, so that function sees the new streak.
    FreeRewardManager::Instance()->SetFreeRewardType(awards[day], [this, callback] {
        ClaimDailyLanding();
        if (callback) callback();
    });
    ReportDailyQuest();
}

void PlayerInfo::ClaimDailyLanding() {
    data.dailyLandingLastPayoutDayOfYear = Clock::Now().dayOfYear();
    ++data.dailyLandingInRow;
    Store(data.dailyLandingPayedOut, true);
}

// The query ends a broken streak itself, so a missed day arrives here as 0. A streak that was
// claimed yesterday is still above 0 and keeps its task progress.
void PlayerInfo::CheckIfWeShouldRemoveProgressForDailyQuestInRow() {
    bool claimedToday = false;
    if (GetDailyLandingDaysInRow(claimedToday) == 0 && !claimedToday) {
        TasksManager::Instance().RemoveProgressForThis(TaskTarget::DailyQuestInRow);
    }
}

// Only a different word clears the letters and the paid flag; getting the same word again keeps
// the player's progress. The expiry time is renewed in both cases, counted from the present UTC
// time.
void PlayerInfo::InitDailyWord(const std::string& word, int secondsLeft) {
    if (word != data.dailyWord) {
        Store(data.dailyWord, word);
        data.dailyWordUnlockedMask = 0;
        data.dailyWordPayedOut = false;
    }
    Change(data.dailyWordExpireTime, Clock::UtcNow() + TimeSpan::FromSeconds(secondsLeft));
    DailyLetterPickupManager::Instance()->UpdateLetter();
}

// Negative once the word has expired.
TimeSpan PlayerInfo::dailyWordTimeLeft() const { return data.dailyWordExpireTime - Clock::UtcNow(); }

// The first missing letter from the left: for CAT with only the C found, this is A. It is 0 when
// no letter is missing, and also for an empty word.
char PlayerInfo::GetNewDailyLetter() const {
    for (int place = 0; place < std::ssize(data.dailyWord); ++place) {
        if (!data.dailyWordUnlockedMask.Item(place)) return data.dailyWord[place];
    }
    return 0;
}

// Builds a mask with one place set for each letter and compares it with the places found. An empty
// word needs its own check, because its empty mask would match a player who has found nothing.
bool PlayerInfo::isDailyWordComplete() const {
    IntMask everyLetter;
    for (int place = 0; place < std::ssize(data.dailyWord); ++place) everyLetter.SetItem(place, true);
    return !data.dailyWord.empty() && data.dailyWordUnlockedMask == everyLetter;
}

// Counts by the day on which the word expires, not by today's date. A last payout on day 40 keeps
// the streak for day 40 or 41, and one on day 365 or 366 keeps it for day 1. After any other gap
// the answer is 0, though the stored streak is left alone.
int PlayerInfo::GetDailyWordDaysInARow(bool& mostRecentIsToday) const {
    const int day = data.dailyWordExpireTime.dayOfYear();
    const int lastPayout = data.dailyWordLastPayoutDayOfYear;
    mostRecentIsToday = day == lastPayout;
    const bool follows = day == lastPayout + 1 || (day == 1 && lastPayout >= kShortestYear);
    return mostRecentIsToday || follows ? data.dailyWordInRow : 0;
}

// One pickup fills one place, the first open one with that letter: in BOOK the first O fills place
// 1 and the next O fills place 2. A letter that fits nowhere changes nothing.
void PlayerInfo::PickedupLetter(char letter) {
    for (int place = 0; place < std::ssize(data.dailyWord); ++place) {
        if (data.dailyWord[place] != letter || data.dailyWordUnlockedMask.Item(place)) continue;
        data.dailyWordUnlockedMask.SetItem(place, true);
        unsaved = true;
        OnPickedUpLetter.Raise();
        break;
    }
    // Checked after every pickup, even one that filled no place. The paid flag is what keeps a
    // complete word from paying twice.
    if (isDailyWordComplete() && !data.dailyWordPayedOut) CompleteDailyWord();
}

void PlayerInfo::CompleteDailyWord() {
    Store(data.dailyWordPayedOut, true);  // First, since queueing a box saves.
    bool paidToday = false;
    // The streak has to be worked out before the last payout day is overwritten, or a broken
    // streak would look like one paid today and go on. A streak of 2 becomes 3 here and pays day
    // index 2; after a gap it becomes 1 and pays index 0.
    data.dailyWordInRow = GetDailyWordDaysInARow(paidToday) + 1;
    data.dailyWordLastPayoutDayOfYear = data.dailyWordExpireTime.dayOfYear();
    OnDailyWordInRowChanged.Raise();
    ReportDailyQuest();
    PayDailyWordReward(data.dailyWordInRow - 1);
}

// A day without a reward, or an amount of coins or keys that is not positive, ends quietly with no
// banner.
void PlayerInfo::PayDailyWordReward(int dayIndex) {
    const std::optional<DailyWord::DailyWordReward> reward = DailyWord::GetRewardForDay(dayIndex);
    if (!reward) return;
    switch (reward->type) {
        case DailyWord::DailyWordRewardType::Coins:
            if (reward->Amount <= 0) return;
            setAmountOfCoins(amountOfCoins() + reward->Amount);
            return AnnounceAmount(&UISlideInTaskSetHelper::NewCoinAmount, reward->Amount);
        case DailyWord::DailyWordRewardType::Keys:
            if (reward->Amount <= 0) return;
            setAmountOfKeys(amountOfKeys() + reward->Amount);
            return AnnounceAmount(&UISlideInTaskSetHelper::NewKeyAmount, reward->Amount);
        case DailyWord::DailyWordRewardType::Chest:
            // Any box type other than Normal is given as a super chest.
            RewardManager::AddRewardToUnlock(reward->mysteryBoxType == Chest::Type::Normal
                                                 ? CelebrationRewardOrigin::Chest
                                                 : CelebrationRewardOrigin::SuperChest);
            boxFollowsDailyWord = true;
            return Announce(Banner::LettersCompleteChest);
    }
    // Each case above returns, so only a type outside the three gets here.
    Log::Error("PlayerInfo Unhandled DailyWordRewardType: {}", static_cast<int>(reward->type));
}
