#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/ClassWide.h"
#include "engine/scene/Component.h"
#include "progression/shop/InAppData.h"

namespace engine {
class AudioClip;
}

/// The content of the not-enough-currency popup.
struct InAppManagerPopupData {
    std::string popupTitle;
    std::string popupDescription;
    bool canMakePurchase = false;
    bool isCoinsPack = false;  ///< Coins are missing, rather than keys.
    bool isErrorMessage = false;
};

/// Tells the player how many coins or keys a purchase is short of.
class InAppManager final : public engine::Component {
public:
    /// Makes the manager unless there is one.
    static void Init();
    static engine::Ref<InAppManager> instance();

    /// Opens the popup for what the player lacks of `cost`.
    void SetupNativePopup(int cost, InAppData::DataType type);
    const std::optional<InAppManagerPopupData>& GetPopupData() const { return popupData; }

    std::shared_ptr<engine::AudioClip> purchaseSuccessSound;

private:
    void Created() override;

    static inline engine::ClassWide<engine::Ref<InAppManager>> current;

    std::optional<InAppManagerPopupData> popupData;
};
