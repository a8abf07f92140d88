#pragma once

#include "ui/navigator/UIBaseScreen.h"

namespace engine {
class Label;
}

/// Tells what a purchase is short of, and offers a video that pays some of it. In the menus its buy button leads to
/// the store; over a revive offer it settles the revive with the keys that the player has by then.
class NotEnoughCurencyPopup final : public UIBaseScreen {
public:
    static void Describe(engine::Type<NotEnoughCurencyPopup>& type);

    void Show() override;

    void WatchVideo();
    void OnBuyClicked();
    void OnOkClicked();
    void OnCancelClicked();

private:
    void ShowShortage();
    void SetUpBuyButton(bool forRevive);

    engine::Ref<engine::Label> popupTitle;
    engine::Ref<engine::Label> popupDescription;
    engine::Ref<engine::Node> buy;
    /// One of each pair shows.
    engine::Ref<engine::Node> coinsPicture;
    engine::Ref<engine::Node> keysPicture;
    engine::Ref<engine::Node> storeCaption;
    engine::Ref<engine::Node> reviveCaption;
    bool isnoenoughcoin = true;
};
