/*
 * Shows a streak of log-in days, each with its award and state, and lets the player claim the
 * current one. The popup numbers its day tiles in Init, which also gives them their award texts,
 * and refreshes them on each Show and after a payout. The popup and the tiles each ask the profile
 * for the streak and the claimed flag, so no state is passed between them. Refresh on a tile
 * relies on the day number that Init stored.
 */
#include "ui/daily/DailyLandingPopup.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/profile/PlayerInfo.h"
#include "foundation/text/LanguageKey.h"
#include "foundation/text/Strings.h"
#include "progression/rewards/DailyLandingAwards.h"

using namespace engine;

ENGINE_COMPONENT(DailyLandingHelp);
ENGINE_COMPONENT(DailyLandingPopup);

void DailyLandingHelp::Describe(Type<DailyLandingHelp>& type) {
    type.Field("dayLbl", &DailyLandingHelp::dayLbl)
        .Field("rewardLbl", &DailyLandingHelp::rewardLbl)
        .Field("checkMskSpr", &DailyLandingHelp::checkMskSpr)
        .Field("backgroundInactive", &DailyLandingHelp::backgroundInactive)
        .Field("dayLblActive", &DailyLandingHelp::dayLblActive)
        .Field("rewardLblActive", &DailyLandingHelp::rewardLblActive)
        .Field("dayLblInactive", &DailyLandingHelp::dayLblInactive)
        .Field("rewardLblInactive", &DailyLandingHelp::rewardLblInactive);
}

void DailyLandingHelp::Init(int dayId) {
    // Stored before the award is looked up, so that Refresh can place the tile in the streak even
    // when there is no award for it.
    dayIndex = dayId;
    const DailyLandingAward* award = DailyLandingAwards::GetDailyLandingAwardByID(dayId);
    if (!award) return;
    // A chest has no amount to show, so its label is hidden.
    if (award->type == DailyLandingAward::DailyLandingRewardType::Chest) return rewardLbl->SetEnabled(false);
    rewardLbl->setText(std::to_string(award->Amount));
}

void DailyLandingHelp::Refresh() {
    bool claimedToday = false;
    const int streak = PlayerInfo::Instance().GetDailyLandingDaysInRow(claimedToday);
    const int lastDay = static_cast<int>(DailyLandingAwards::awards->size());
    // The streak counts claimed days, so before the claim today is the next one: a streak of 3
    // makes today day 4, and after the claim a streak of 4 keeps it there. The clamp holds a
    // longer streak at the last award: with seven awards, a claimed streak of 9 leaves day 7 as
    // today.
    const int today = std::clamp(streak, 0, lastDay) + (claimedToday ? 0 : 1);
    const bool isToday = dayIndex == today;

    dayLbl->setText(isToday ? Strings::Get(LanguageKey::DAILY_CHALLENGE_TODAY_2)
                            : Format("{0} {1}", Strings::Get(LanguageKey::DAILY_CHALLENGE_DAY), dayIndex));
    dayLbl->color = isToday ? dayLblActive : dayLblInactive;
    rewardLbl->color = isToday ? rewardLblActive : rewardLblInactive;
    // Earlier days are ticked, later ones are not, and today's depends on the claim. With today at
    // 4, days 1 to 3 have the tick and day 5 does not.
    checkMskSpr->SetEnabled(isToday ? claimedToday : dayIndex < today);
    backgroundInactive->SetEnabled(!isToday);
}

void DailyLandingPopup::Describe(Type<DailyLandingPopup>& type) {
    type.Base<UIBaseScreen>()
        .Field("helps", &DailyLandingPopup::helps)
        .Field("receiveGo", &DailyLandingPopup::receiveGo)
        .Field("waitTomorrowGo", &DailyLandingPopup::waitTomorrowGo)
        .Message("OnReceiceClick", &DailyLandingPopup::OnReceiceClick);
}

void DailyLandingPopup::Init() {
    UIBaseScreen::Init();
    // Tiles sit at 0 and up in the list, but awards are looked up by days from 1.
    for (int i = 0; i < std::ssize(helps); ++i) helps[i]->Init(i + 1);
}

void DailyLandingPopup::Show() {
    UIBaseScreen::Show();
    Refresh();
}

void DailyLandingPopup::OnReceiceClick() {
    // The popup may be gone by the time the payout calls back, so the callback holds a Ref and
    // tests it before the redraw.
    PlayerInfo::Instance().ReceiveDailyLandingPayout([popup = Ref<DailyLandingPopup>(this)] {
        if (popup) popup->Refresh();
    });
}

void DailyLandingPopup::Refresh() {
    bool claimedToday = false;
    // Called for the flag alone; the tiles read the streak themselves.
    PlayerInfo::Instance().GetDailyLandingDaysInRow(claimedToday);
    waitTomorrowGo->SetActive(claimedToday);
    receiveGo->SetActive(!claimedToday);
    for (const Ref<DailyLandingHelp>& day : helps) day->Refresh();
}
