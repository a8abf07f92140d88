#pragma once

#include <optional>
#include <vector>

#include "progression/rewards/CelebrationReward.h"
#include "ui/navigator/UIBaseScreen.h"

class CelebrationPopupLabelTemplate;
class SuperChestEffect;

namespace engine {
class Label;
class Panel;
class Renderer;
class TouchArea;
}  // namespace engine

/// Plays out the rewards that wait in the profile, a batch at a time, and pays each. A reward in a box waits for the
/// tap that opens it; any other is revealed at once. It all runs on game time, whose scale the popup owns while shown.
class CelebrationPopup final : public UIBaseScreen {
public:
    static void Describe(engine::Type<CelebrationPopup>& type);
    static bool isJackpot(const CelebrationReward& reward);

    void Show() override;
    void Hide() override;

    void OnPressed();
    void OnReleased();
    /// Fast-forwards a reveal, from when its box is open.
    void SkipNow();

private:
    using NodeRef = engine::Ref<engine::Node>;

    struct Slot {
        CelebrationRewardPtr reward;
        NodeRef place;
        /// Empty for a reward that comes without one.
        NodeRef box;
    };

    void Step() override;
    void AppPaused(bool paused) override;

    // The batch.
    void SetupCelebrationScreen();
    void CreatePrompt();
    void FillOutAllTheSlotsWithRewardContainers(const std::vector<CelebrationRewardPtr>& rewards);
    NodeRef CreateBox(CelebrationRewardOrigin origin, engine::Node& place) const;
    void InitEffect();
    void ToggleSuperChestEffect(CelebrationRewardOrigin origin);
    void UpdateGui(CelebrationRewardOrigin origin);
    void StartIdle();
    engine::Routine Bob(NodeRef place);
    void FinishOpening();
    engine::Routine MoveNextBoxToFront();
    void ClearBatch();

    const Slot& current() const { return slots.at(_currentReward); }
    bool IsTwoStepsCelebration() const { return static_cast<bool>(current().box); }
    bool anotherReward() const { return _currentReward + 1 < slots.size(); }
    static engine::Node& AddToOverlay(const engine::Node& original, engine::Vec3 position = engine::kZero);

    // The show of one reward.
    engine::Routine ShowReward(std::size_t currentRewardIndex);
    void Pose(const CelebrationReward& reward);
    static void ShowModel(const CelebrationReward& reward);
    static void ShowBackgroundWithStripes(const CelebrationReward& reward);
    static void HideModel();
    static void HideSpecialHelm() { HideModel(); }
    engine::Routine Unbox(Slot slot);
    NodeRef TemplateFor(const CelebrationReward& reward) const;
    void CreateRewardObject(const CelebrationReward& reward);
    void GrowRewardObject(const Slot& slot);
    void ShowRewardLabel(const CelebrationReward& reward);
    engine::Ref<CelebrationPopupLabelTemplate> InitRewardLabelTemplate(const CelebrationReward& reward);
    engine::Routine CountUpCoins(int amount);
    void FinishCountUp();
    static void PayoutReward(const CelebrationReward& reward);
    engine::Routine WaitForDismissal();
    void ClearReward();

    NodeRef boxParent;
    engine::Ref<engine::TouchArea> openButton;
    engine::Ref<engine::TouchArea> continueButton;
    engine::Ref<engine::Label> newTrophyLabel;
    /// A hint for the first box that the player meets; optional.
    NodeRef preOpenLabel;
    engine::Ref<engine::Renderer> GlowEffect;
    engine::Ref<engine::Panel> _backgroundPanel;

    NodeRef promptTemplate;
    NodeRef rewardLabelTemplate;
    NodeRef newHighScoreTemplate;
    NodeRef boxTemplate;
    NodeRef superBoxTemplate;
    NodeRef miniBoxTemplate;
    NodeRef superBoxEffectTemplate;
    /// Surrounds a ranking prize.
    NodeRef circularGlowTemplate;
    NodeRef rewardCoins;
    NodeRef rewardCoinsJackpot;
    NodeRef rewardPowerupHelmet;
    NodeRef rewardPowerupHeadstart2000;
    NodeRef rewardPowerupScoreBooster;
    NodeRef rewardSymbolLee;
    NodeRef rewardSymbolTurtlefok;
    NodeRef rewardSymbolCatalina;
    NodeRef rewardKey;

    /// The batch. Every box is opened in the first slot's place.
    std::vector<Slot> slots;
    std::size_t _currentReward = 0;
    engine::Ref<SuperChestEffect> _containerEffect;
    NodeRef tapToStartGo;
    engine::Ref<engine::Label> tapToStartLabel;

    NodeRef rewardObject;
    engine::Ref<CelebrationPopupLabelTemplate> rewardLabel;
    NodeRef newHighScoreBanner;
    /// Clears the stage of the model that the current reward put there, if it put one.
    void (*endPose)() = nullptr;
    /// Coins that are paid, but still being counted up and so not yet reported to the tasks.
    std::optional<int> coinsInCount;

    bool celebrationHasStarted = false;
    bool _isFingerPressed = false;
    bool stopIdleAnim = false;
    bool _maySetTimeScale = false;
    bool isWaitingForInput = false;
    bool skipWaitBackButtonPressed = false;
    double _timeScaleBeforeCelebrationPopup = 1;
};
