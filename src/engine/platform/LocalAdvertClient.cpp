/*
 * Takes a rewarded video through its life: loading marks it ready, showing puts up a card, and
 * StepCover advances the card until it is watched or skipped.
 */
#include "engine/platform/LocalAdvertClient.h"

#include "engine/platform/AdvertCard.h"
#include "engine/scene/Node.h"

#include <utility>

namespace engine {

void LocalAdvertClient::LoadRewardedVideo(const std::string& /*unit*/) {
    if (!initialised || videoReady) return;
    videoReady = true;
    Answer(rewardedVideoEvents, AdvertEvent::kLoaded);
}

void LocalAdvertClient::ShowRewardedVideo() {
    // While a card is up the exchange isn't reached, so a video loaded meanwhile stays ready.
    // Otherwise showing uses it up.
    if (card || !std::exchange(videoReady, false)) return;
    card = AdvertCard::Show();
    Answer(rewardedVideoEvents, AdvertEvent::kVideoStarted);
}

bool LocalAdvertClient::StepCover() {
    if (!card) return false;
    const AdvertCard::Outcome outcome = card->Advance();
    // Queued ahead of kClosed, so listeners hear of the reward first; a skipped card brings
    // kClosed alone.
    if (outcome == AdvertCard::Outcome::Watched) Answer(rewardedVideoEvents, AdvertEvent::kRewarded);
    if (outcome != AdvertCard::Outcome::Showing) {
        card->node().Destroy();
        Answer(rewardedVideoEvents, AdvertEvent::kClosed);
    }
    return true;
}

}  // namespace engine
