/*
 * Fills one shared panel with one of three rewards and slides it in. UISliderInController calls a
 * setup method when a banner's turn comes; that method picks the heading and reward and ends in
 * Announce, which shows that reward, hides the others and starts the slide. The multiplier path
 * keeps state between banners, because several sets can be completed before the first of them is
 * shown, and a waiting banner has to show the number of its own set.
 */
#include "ui/slideins/UISlideInTaskSetHelper.h"

#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/profile/PlayerInfo.h"
#include "progression/tasks/TasksManager.h"
#include "ui/slideins/UISliderInController.h"

using namespace engine;

ENGINE_COMPONENT(UISlideInTaskSetHelper);

namespace {

constexpr const char* kTaskSetHeading = "Task Set\ncomplete";
constexpr const char* kDailyHeading = "Daily Challenge\ncomplete";
/// Where the other banners have their picture.
constexpr Vec3 kChestPlace{-94, 0, 0};

/// What finishing the storyline's last set earns.
int LastStoryMultiplier() { return TasksManager::Instance().taskSetStoryCount() + 1; }

}  // namespace

void UISlideInTaskSetHelper::Describe(Type<UISlideInTaskSetHelper>& type) {
    using Self = UISlideInTaskSetHelper;
    type.Base<UISlideIn>()
        .Field("line1", &Self::line1)
        .Field("lineReward", &Self::lineReward)
        .Field("lineRewardShadow", &Self::lineRewardShadow)
        .Field("superChest", &Self::superChest)
        .Field("background", &Self::background)
        .Field("coinIcon", &Self::coinIcon)
        .Field("coinLabel", &Self::coinLabel);
}

void UISlideInTaskSetHelper::SetupSlideInTaskSet(int multiplier) {
    // With 29 story sets the last multiplier is 30. The flag keeps the count going even when the
    // completed sum has already passed 30: after x28 come x29 and x30, then the flag drops and the
    // next banner shows the chest.
    if (displayedMultiplier == LastStoryMultiplier()) multiplierIsIncrementing = false;
    if (multiplierIsIncrementing || PlayerInfo::Instance().taskCompletedSum() <= LastStoryMultiplier()) {
        displayedMultiplier = CalculateTheDisplayedMultiplierNumber(multiplier);
        for (const Ref<Label>& label : {lineReward, lineRewardShadow}) {
            label->setText("x" + std::to_string(displayedMultiplier));
        }
        Announce(kTaskSetHeading, Reward::Multiplier);
    } else {
        superChest->node().setLocalPosition(kChestPlace);
        Announce(kTaskSetHeading, Reward::Chest);
    }
}

void UISlideInTaskSetHelper::SetupChestForDailyChallenge() {
    superChest->node().setLocalPosition(kChestPlace);
    Announce(kDailyHeading, Reward::Chest);
}

void UISlideInTaskSetHelper::SetupCoinForDailyChallenge() { Announce(kDailyHeading, Reward::Amount); }

void UISlideInTaskSetHelper::EnableCoinLabel(bool enable) {
    coinIcon->node().SetActive(enable);
    coinLabel->node().SetActive(enable);
}

// Also raises the flag that SetupSlideInTaskSet reads. Once the multiplier has reached its last
// value, say 30 with x28 shown before, 30 - (30 - 28 - 1) gives 29.
int UISlideInTaskSetHelper::CalculateTheDisplayedMultiplierNumber(int multiplier) {
    if (multiplier < LastStoryMultiplier()) {
        multiplierIsIncrementing = true;
        // The controller has already taken this banner off its queue, so the count covers later
        // sets: at multiplier 7 with two waiting this gives x5, and x6 and x7 follow.
        return multiplier - UISliderInController::Instance()->NumberOfTaskSetSlideIns();
    }
    // The multiplier has stopped rising, so count on from the last one shown.
    return displayedMultiplier == 0 ? multiplier : multiplier - (LastStoryMultiplier() - displayedMultiplier - 1);
}

void UISlideInTaskSetHelper::SetAmount(int amount, std::string icon) {
    coinLabel->setText(std::to_string(amount));
    coinIcon->spriteName = std::move(icon);
}

void UISlideInTaskSetHelper::Announce(std::string heading, Reward reward) {
    line1->setText(std::move(heading));
    lineReward->SetEnabled(reward == Reward::Multiplier);
    lineRewardShadow->SetEnabled(reward == Reward::Multiplier);
    superChest->SetEnabled(reward == Reward::Chest);
    EnableCoinLabel(reward == Reward::Amount);
    // Comes last, so the panel starts to move with its texts and reward already in place.
    SlideIn();
}
