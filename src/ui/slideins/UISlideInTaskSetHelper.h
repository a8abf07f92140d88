#pragma once

#include <string>

#include "ui/slideins/UISlideIn.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// The banner of a completed task set or daily word, with its reward: a multiplier, a box or an amount.
class UISlideInTaskSetHelper final : public UISlideIn {
public:
    static void Describe(engine::Type<UISlideInTaskSetHelper>& type);

    void SetupSlideInTaskSet(int multiplier);
    void SetupChestForDailyChallenge();
    void SetupCoinForDailyChallenge();
    /// What the next amount banner will show. A banner that is up stays up.
    void NewCoinAmount(int coinAmount) { SetAmount(coinAmount, "coins2"); }
    void NewKeyAmount(int keyAmount) { SetAmount(keyAmount, "diamond"); }
    void EnableCoinLabel(bool enable);
    /// The multiplier as it stood after this banner's own set, when more have been completed since.
    int CalculateTheDisplayedMultiplierNumber(int multiplier);

private:
    enum class Reward { Multiplier, Chest, Amount };

    void SetAmount(int amount, std::string icon);
    void Announce(std::string heading, Reward reward);

    engine::Ref<engine::Label> line1;
    engine::Ref<engine::Label> lineReward;
    engine::Ref<engine::Label> lineRewardShadow;
    engine::Ref<engine::Sprite> superChest;
    engine::Ref<engine::Sprite> background;
    engine::Ref<engine::Sprite> coinIcon;
    engine::Ref<engine::Label> coinLabel;

    int displayedMultiplier = 0;
    bool multiplierIsIncrementing = false;
};
