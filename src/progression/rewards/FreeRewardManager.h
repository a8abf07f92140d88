#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

struct DailyLandingAward;

ENGINE_ENUM(FreeRewardType, notset, coins, keys, viewcoins, viewkeys, doublecoins, headstart2000, scorebooster)

/// What the free-reward popup shows, and grants when its take button is pressed.
struct FreeRewardPopupData {
    std::string popupDescription;
    FreeRewardType rewardType = FreeRewardType::notset;
    int num = 0;
    bool startGame = false;    ///< A power-up for the next run, which closing the popup starts.
    bool showAdDelay = false;  ///< An interstitial follows the popup's opening.
    bool useCloseBtn = false;
    std::function<void()> getCallback;  ///< Called after the grant; may be empty.
};

/// Prepares every free gift and opens the popup that grants it.
class FreeRewardManager final : public engine::Component {
public:
    /// Made on first use.
    static engine::Ref<FreeRewardManager> Instance();

    void SetFreeRewardType(FreeRewardType type, std::function<void()> callback = {});
    void SetFreeRewardType(const DailyLandingAward& award, std::function<void()> callback = {});

    /// The last request, or null. Shared, so that a popup keeps the record it shows when another request comes.
    std::shared_ptr<const FreeRewardPopupData> GetRewardPopupData() const { return popupData; }

private:
    void Offer(FreeRewardPopupData gift, std::function<void()> callback);

    std::shared_ptr<const FreeRewardPopupData> popupData;
};
