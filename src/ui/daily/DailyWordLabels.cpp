/*
 * Keeps three labels in step with the profile's daily word: its letters, the time left and the
 * caption beside it. The first two poll the profile each step and redraw only when what they show
 * has changed, while the caption is chosen whenever its component is enabled. The components share
 * no state with each other.
 */
#include "ui/daily/DailyWordLabels.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "foundation/profile/PlayerInfo.h"

using namespace engine;

ENGINE_COMPONENT(DailyChallengeColorChanger);
ENGINE_COMPONENT(UIDailyTimer);
ENGINE_COMPONENT(UIDailyTimerLabel);

namespace {

// Cuts the hex text to six digits and puts it in brackets, so FF8000FF becomes [FF8000].
std::string ColorTag(Color color) {
    constexpr int kDigitsWithoutAlpha = 6;
    return Format("[{0}]", color.ToHex().substr(0, kDigitsWithoutAlpha));
}

}  // namespace

void DailyChallengeColorChanger::Describe(Type<DailyChallengeColorChanger>& type) {
    using Self = DailyChallengeColorChanger;
    type.Field("shadowLabel", &Self::shadowLabel)
        .Field("MyColorActive", &Self::MyColorActive)
        .Field("MyColorInactive", &Self::MyColorInactive)
        .Field("shadowColorActive", &Self::shadowColorActive)
        .Field("shadowColorInactive", &Self::shadowColorInactive);
}

void DailyChallengeColorChanger::UpdateDailyWord() {
    const PlayerInfo& profile = PlayerInfo::Instance();
    // This runs on each step, so the texts are rebuilt only for a new word or a newly collected
    // letter.
    if (word == profile.dailyWord() && mask == profile.dailyWordUnlockedMask()) return;
    word = profile.dailyWord();
    mask = profile.dailyWordUnlockedMask();
    // An empty word is remembered, but the labels keep their last text.
    if (word.empty()) return;
    node().Get<Label>()->setText(Spell(MyColorActive, MyColorInactive));
    shadowLabel->setText(Spell(shadowColorActive, shadowColorInactive));
}

std::string DailyChallengeColorChanger::Spell(Color collected, Color missing) const {
    std::string text;
    for (int place = 0; place < std::ssize(word); ++place) {
        if (place > 0) text += ' ';
        // Each letter gets its own tag. For CAT with only place 0 collected, C has the first
        // colour and A and T the second.
        text += ColorTag(mask.Item(place) ? collected : missing) + word[place];
    }
    return text;
}

void UIDailyTimer::Describe(Type<UIDailyTimer>& type) {
    type.Field("timerLabel", &UIDailyTimer::timerLabel).Field("prefix", &UIDailyTimer::prefix);
}

void UIDailyTimer::Step() {
    const TimeSpan left = PlayerInfo::Instance().dailyWordTimeLeft();
    const std::int64_t seconds = left.ticks / TimeSpan::kTicksPerSecond;
    // Compares whole seconds: 1.9 and 1.2 seconds left both count as 1, so the second reading
    // stops here. The empty optional makes the first step draw.
    if (std::exchange(totalSeconds, seconds) == seconds) return;

    // A word that has run out reads 00:00:00 and not a negative time.
    const TimeSpan shown = std::max(left, TimeSpan{});
    timerLabel->setText(Format("{0} {1:00}:{2:00}:{3:00}", prefix, shown.hours(), shown.minutes(), shown.seconds()));
    // The flag is cleared only once the time is up, so a return to the app earlier in the
    // countdown still counts. Clearing it here limits the message to one for each return.
    if (left <= TimeSpan{} && std::exchange(doARefresh, false)) node().SendUpwards("RefreshDailyChallenge");
}

void UIDailyTimer::AppPaused(bool paused) {
    if (!paused) doARefresh = true;
}

void UIDailyTimerLabel::Enabled() {
    Label& label = *node().Get<Label>();
    // The original caption is kept once. Read again on a later enable, it could be the replacement
    // text.
    if (!baseText) baseText = label.text();
    label.setText(PlayerInfo::Instance().isDailyWordComplete() ? "Next Challenge in" : *baseText);
}
