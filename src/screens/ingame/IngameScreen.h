#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "ui/navigator/UIBaseScreen.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class SlideinPowerupHelper;

/// The display of a run. It also keeps the score going, which therefore stands still under any other screen, and it
/// counts a paused run back in.
class IngameScreen final : public UIBaseScreen {
public:
    static void Describe(engine::Type<IngameScreen>& type);
    /// For the revive offer. Logs an error when the display is not the top screen.
    static void SetPauseButtonVisibilityIfOnTop(bool isActive);

    void Init() override;
    void Show() override;
    void Hide() override;

    void SetPauseButtonVisibility(bool isActive);
    void ResetMultiplierLabelColour();
    /// For a box that is one unit wide.
    void ResizeMultiplierBox();
    /// The helmet button.
    void ThemeBtnClick();

    engine::Ref<engine::Label> multiplierLabel;
    engine::Color SCOREBOOSTER_ACTIVE_COLOR = engine::Color::FromBytes(191, 233, 253);
    engine::Color MULTIPLIER_LABEL_ORIGINAL_COLOR = engine::Color::FromBytes(255, 219, 0);

private:
    void Enabled() override;
    void Step() override;

    void OnGameStarted();
    void OnCoinsChanged();
    void ShowHelmetStock();
    void ShowScore();
    void MakeOffersWhenDue();

    void resetMultiplierLabel();
    void ShowMultiplier(int multiplier);
    void StepMultiplier();

    double UpdateRealTimeDelta();
    void StepCountdown();
    void ClearCountdown();

    engine::Ref<engine::Label> scoreLabel;
    engine::Ref<engine::Label> coinLabel;
    engine::Ref<engine::Label> helmetStockLabel;
    engine::Ref<engine::Sprite> scoreBG;
    engine::Ref<engine::Node> _multiplier;
    engine::Ref<SlideinPowerupHelper> slideinPowerupHelper;
    engine::Ref<engine::Label> countdownStartingLabel;
    engine::Ref<engine::Label> countdownLabel;
    engine::Ref<engine::Node> pauseButton;
    /// Shown only to a player who has yet to finish the tutorial.
    engine::Ref<engine::Node> bottonRight;
    /// Each step of a booster's count-up flashes from the first to the second.
    engine::Color SCOREBOOSTER_WHITE = engine::kWhite;
    engine::Color SCOREBOOSTER_ELECTRICBLUE = engine::Color::FromBytes(0, 156, 255);

    int shownScore = -1;
    int shownMultiplier = 0;
    /// The count-up ends with one more flash after it has reached its target.
    bool doLastIteration = false;
    bool isMultiplierLabelUpdated = false;
    double lerpFactor = 0;

    bool countingDown = false;
    double countdownSeconds = 0;
    engine::Vec3 countdownLabelScale = engine::kOne;
    /// When real time was last read, and what of it has yet to be handed out.
    double mTimeStart = 0;
    double mActual = 0;
};
