#pragma once

#include <optional>

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "progression/helmets/HelmetThemes.h"
#include "progression/shop/PurchaseHandler.h"

class HelmScreen;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// Equips or buys the helmet on show, buys or switches its theme, or says that the theme waits for the helmet.
class HelmetSelectButton final : public engine::Component, public HelmetBuyer {
public:
    ENGINE_MEMBER_ENUM(State, buy, select, lockedTheme)

    static void Describe(engine::Type<HelmetSelectButton>& type);

    void InitButton(engine::Ref<HelmScreen> screen);
    void UpdateSelectState(Helmets::HelmType helmtype, int themeIndex);
    /// A theme that is on is switched off only from the theme row, which calls this: the blue look takes no taps.
    void OnClick();

    void PurchaseHelmetSuccess(bool istheme) override;
    void PurchaseHelmetFailure() override { _purchaseInProgress = false; }

private:
    void SetState(State newState);
    void SetToSelectState();
    void SetToBuyState();
    void SetToLockedThemeState();
    void SetFillToGreen();
    void SetFillToBlue();
    void SetFillToGray();
    void ShowPrice(engine::Sprite& coin, engine::Sprite& key, engine::Label& amount) const;
    bool IsThemeActive() const;
    void SwitchTheme();
    void PurchaseHelmetTheme();

    engine::Ref<engine::Node> buy, select, lockedTheme;
    engine::Ref<engine::Sprite> buycoinSprite, buykeySprite;
    engine::Ref<engine::Label> buypriceSprite;
    engine::Ref<engine::Label> selectLabel;
    engine::Ref<engine::Sprite> lockedcoinSprite, lockedkeySprite;
    engine::Ref<engine::Label> lockedpriceLabel, lockedfeedbackLabel;

    /// Empty before `InitButton`.
    engine::Ref<HelmScreen> helmScreen;
    Helmets::HelmType currentHelmtype{};
    /// None while the helmet is shown alone.
    std::optional<HelmetThemes::HelmetTheme> currenttheme;
    State activeState = State::buy;
    bool _purchaseInProgress = false;
};
