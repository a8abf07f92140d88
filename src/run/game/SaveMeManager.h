#pragma once

#include "engine/core/ClassWide.h"

/// The price in keys of the next revive, and the state of a key purchase started from the revive offer.
class SaveMeManager {
public:
    static constexpr int kFirstPrice = 2;

    static int GetNumberOfKeysToSaveMe() { return *price; }
    /// Doubles the price.
    static void IncrementNumberOfUsedKeys();
    static void ResetSaveMeForNewRun() { price = kFirstPrice; }

    static void SkipReviveIfPurchaseFailed();
    static void SendReviveIfPurchaseSucceeded();

    static void HasShownKeysPopup();
    static bool IsSaveMePopupEnabled();

    static inline engine::ClassWide<bool> IS_PURCHASE_MADE_FROM_INGAME{false};
    /// The speed ramp stands still meanwhile.
    static inline engine::ClassWide<bool> IS_PURCHASE_RUNNING_INGAME{false};

private:
    static bool ClosePurchaseFromRun();

    static inline engine::ClassWide<int> price{1};
};
