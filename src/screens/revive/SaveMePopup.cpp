/*
 * Runs the timed revive offer. Each time the popup is enabled it starts the clock routine, hides
 * the pause button and arranges the key and video offers. The routine feeds the dial every frame
 * and declines the revive when time runs out. The remaining time is also what the cancel button
 * reads for its lock.
 */
#include "screens/revive/SaveMePopup.h"

#include "engine/core/Log.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/text/LanguageKey.h"
#include "foundation/text/Strings.h"
#include "run/game/SaveMeManager.h"
#include "screens/ingame/IngameScreen.h"
#include "screens/revive/SaveMeCancelButton.h"
#include "services/ads/admobdemo.h"
#include "ui/navigator/UIScreenController.h"

using namespace engine;

namespace {

/// Seconds for which the offer outlasts its dial.
constexpr double kGrace = 0.2;

/// The offer waits while another popup is in front of it.
bool IsCovered() { return UIScreenController::Instance()->GetCurrentPopupName() != "SaveMePopup"; }

}  // namespace

ENGINE_COMPONENT(SaveMeAnimateClock);
ENGINE_COMPONENT(SaveMePopup);

void SaveMeAnimateClock::Describe(Type<SaveMeAnimateClock>& type) {
    type.Field("clockSprite", &SaveMeAnimateClock::clockSprite).Field("timeLabel", &SaveMeAnimateClock::timeLabel);
}

void SaveMeAnimateClock::FillSpriteAmount(double amount) {
    if (!clockSprite) return Log::Error("ClockSprite == NULL");
    clockSprite->fillAmount = amount;
    // Cuts off the fraction: a share of 0.55 of 10 seconds shows 5, and 0 appears while part of
    // the last second is still left.
    timeLabel->setText(std::to_string(TruncateToInt(amount * SaveMePopup::getAnimationDuration())));
}

void SaveMePopup::Describe(Type<SaveMePopup>& type) {
    type.Base<UIBaseScreen>()
        .Field("saveMeAnimateClock", &SaveMePopup::saveMeAnimateClock)
        .Field("saveMeButtonLabel", &SaveMePopup::saveMeButtonLabel)
        .Field("WatchVideoBtn", &SaveMePopup::WatchVideoBtn)
        .Field("UseKeysBtn", &SaveMePopup::UseKeysBtn);
}

void SaveMePopup::Created() {
    saveMeButtonLabel->setText(Strings::Get(LanguageKey::SAVE_ME_POPUP_BUTTON_LABEL));
    // Must be noted before ArrangeOffers first moves the buttons, or their places for the paired
    // layout would be lost.
    videoPlace = WatchVideoBtn->localPosition();
    keysPlace = UseKeysBtn->localPosition();
}

void SaveMePopup::Enabled() {
    StartRoutine(RunClock());
    IngameScreen::SetPauseButtonVisibilityIfOnTop(false);
    ArrangeOffers();
}

/// A run's first revive has one offer only: the video, when there is one.
void SaveMePopup::ArrangeOffers() {
    const bool offersBoth = SaveMeManager::GetNumberOfKeysToSaveMe() > SaveMeManager::kFirstPrice;
    // Asked once per showing, so a video that becomes ready later doesn't change the offers on
    // display.
    const bool hasVideo = admobdemo::HasReward();
    const auto arrange = [offersBoth](Node& offer, Vec3 place, bool isTheOnlyOne) {
        // A lone offer moves to the middle but keeps its height. At the first price with a video
        // ready, the video button stands at x = 0 and the keys button is inactive; without a video
        // it is the other way round.
        offer.setLocalPosition(offersBoth ? place : Vec3{0, place.y, 0});
        offer.SetActive(offersBoth || isTheOnlyOne);
    };
    arrange(*WatchVideoBtn, videoPlace, hasVideo);
    arrange(*UseKeysBtn, keysPlace, !hasVideo);
}

Routine SaveMePopup::RunClock() {
    // Starts every showing with the full time, whatever the last one left over.
    timeLeft = kAnimationDuration;
    // Ends at 0.2 seconds below zero, and only while the offer is in front, so it can't expire
    // behind another popup.
    while (timeLeft > -kGrace || IsCovered()) {
        // The time goes below zero during the grace; the clamp keeps the dial at 0 then.
        saveMeAnimateClock->FillSpriteAmount(Clamp01(timeLeft / kAnimationDuration));
        if (!IsCovered()) timeLeft -= Time::delta();
        co_await NextFrame{};
    }
    // Running out of time counts as declining, and skips the cancel button's lock.
    SaveMeCancelButton::CloseSaveMe();
}
