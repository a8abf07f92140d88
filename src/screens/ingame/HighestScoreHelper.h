#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// The banner that counts down the points left to the best score, and drops away once they are made.
/// It fades through the panel on its node.
class HighestScoreHelper final : public engine::Component {
public:
    ENGINE_MEMBER_ENUM(AnimatingState, _notset, OnScreen, OffScreen, AnimatingIn, AnimatingOut)

    static void Describe(engine::Type<HighestScoreHelper>& type);

    /// Also resets the run's statistics.
    void NewGame();
    void GameOver();
    void SetNewHighScore();
    /// Shows the best score, unless the run has reached it already.
    bool CheckNewHighScore();
    void AnimateIn();
    void AnimateOut();
    static int CalculateGapToFriendsScore(int scoreTo, int currentScore) { return scoreTo - currentScore; }

private:
    void Created() override;
    void Step() override;

    void SlideIn();
    void SlideOut();
    /// Gives the share of the slide that is done.
    double AdvanceSlide();
    void Enter(AnimatingState state);
    void Park();
    void ShowGap();

    engine::Ref<engine::Sprite> background;
    engine::Ref<engine::Label> points;
    engine::Ref<engine::Label> scoreType;
    double _duration = 0.5;
    engine::Vec3 _resetPosition{160, -121, 0};

    AnimatingState currentAnimationState = AnimatingState::_notset;
    double timeInSlide = 0;
    /// As it was when the run began.
    int highestScore = 0;
    bool passedHighScore = false;
    bool gameRunning = false;
};
