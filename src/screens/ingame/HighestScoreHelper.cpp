/*
 * Slides a banner with the points still missing to the best score in and out, as a small state
 * machine. NewGame parks the banner, then has SetNewHighScore fill it in and starts the slide.
 * Step moves it frame by frame and, once the gap turns negative, sends it out and back to its
 * parked place. State changes go through Enter, which also restarts the slide's clock.
 */
#include "screens/ingame/HighestScoreHelper.h"

#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "foundation/profile/PlayerInfo.h"
#include "foundation/text/LanguageKey.h"
#include "foundation/text/Strings.h"
#include "run/game/Game.h"
#include "run/stats/GameStats.h"

using namespace engine;

namespace {

constexpr Vec3 kOnScreen{0, -121, 0};
constexpr Vec3 kDroppedAway{0, -215, 0};
constexpr Color kHighlight = Color::FromBytes(255, 219, 0);

}  // namespace

ENGINE_COMPONENT(HighestScoreHelper);

void HighestScoreHelper::Describe(Type<HighestScoreHelper>& type) {
    using Self = HighestScoreHelper;
    type.Field("background", &Self::background)
        .Field("points", &Self::points)
        .Field("scoreType", &Self::scoreType)
        .Field("_duration", &Self::_duration)
        .Field("_resetPosition", &Self::_resetPosition);
}

void HighestScoreHelper::NewGame() {
    GameStats::Instance().Reset();
    // Parks the banner, wherever the last run left it. It also clears gameRunning, so the flag has
    // to be raised after this call, or SetNewHighScore would return at once.
    GameOver();
    gameRunning = true;
    if (!PlayerInfo::Instance().tutorialCompleted()) return;
    SetNewHighScore();
    AnimateIn();
}

void HighestScoreHelper::GameOver() {
    Park();
    gameRunning = false;
}

void HighestScoreHelper::SetNewHighScore() {
    if (!gameRunning) return;
    highestScore = PlayerInfo::Instance().highestScore();
    passedHighScore = false;
    if (CheckNewHighScore()) AnimateIn();
}

// True means that the best score is still ahead of the run. With a best of 500, a score of 499
// gives true and 500 gives false, which leaves the labels as they were.
bool HighestScoreHelper::CheckNewHighScore() {
    if (GameStats::Instance().score() >= highestScore) return false;
    points->color = scoreType->color = kHighlight;
    points->setText(std::to_string(highestScore));
    scoreType->setText(Strings::Get(LanguageKey::INGAME_UI_HIGHSCORE));
    return true;
}

void HighestScoreHelper::AnimateIn() {
    if (!passedHighScore) Enter(AnimatingState::AnimatingIn);
}

void HighestScoreHelper::AnimateOut() {
    if (gameRunning) Enter(AnimatingState::AnimatingOut);
}

void HighestScoreHelper::Created() {
    Game::OnGameStarted->Subscribe(this, &HighestScoreHelper::NewGame);
    NewGame();  // The first run began before the display was loaded.
}

void HighestScoreHelper::Step() {
    switch (currentAnimationState) {
        case AnimatingState::AnimatingOut: return SlideOut();
        case AnimatingState::AnimatingIn: SlideIn(); return ShowGap();
        case AnimatingState::OnScreen: return ShowGap();
        default: return;
    }
}

void HighestScoreHelper::SlideIn() {
    const double share = AdvanceSlide();
    node().setLocalPosition(Lerp(_resetPosition, kOnScreen, share));
    if (share >= 1) Enter(AnimatingState::OnScreen);
}

void HighestScoreHelper::SlideOut() {
    const double share = AdvanceSlide();
    node().setLocalPosition(Lerp(kOnScreen, kDroppedAway, share));
    node().GetOrAdd<Panel>()->alpha = Lerp(1.0, 0.0, share);
    if (share >= 1) Park();
}

// With a duration of 0.5 s, a slide that is 0.2 s old gives 0.4. The comparison comes before the
// division, so a duration of zero gives 1 at once.
double HighestScoreHelper::AdvanceSlide() {
    timeInSlide += Time::delta();
    return timeInSlide >= _duration ? 1 : timeInSlide / _duration;
}

void HighestScoreHelper::Enter(AnimatingState state) {
    currentAnimationState = state;
    timeInSlide = 0;
}

void HighestScoreHelper::Park() {
    node().setLocalPosition(_resetPosition);
    // SlideOut ends with the panel fully faded, so without this the next slide in could not be
    // seen.
    node().GetOrAdd<Panel>()->alpha = 1;
    Enter(AnimatingState::OffScreen);
}

void HighestScoreHelper::ShowGap() {
    if (!gameRunning || passedHighScore || !PlayerInfo::Instance().tutorialCompleted()) return;
    const int gap = CalculateGapToFriendsScore(highestScore, GameStats::Instance().score());
    points->setText(std::to_string(std::max(gap, 0)));
    // With a best of 500, a score of 500 leaves a gap of 0 and the banner stays. At 501 the gap is
    // -1, shown as 0, and the banner leaves. The flag then keeps AnimateIn from bringing it back
    // until SetNewHighScore clears it.
    passedHighScore = gap < 0;
    if (passedHighScore) AnimateOut();
}
