/*
 * Opens popups over the menu and presses their small buttons, then compares the whole popup list,
 * whose first entry is the one in front. The list's order shows whether a popup covered the others
 * or was queued behind them.
 */
#include "ui/menus/SmallButtons.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/TouchArea.h"
#include "support/MenuTest.h"
#include "ui/navigator/UIScreenController.h"

using namespace engine;

namespace {

class SmallButtons : public MenuTest {
protected:
    void SetUp() override { OpenMenu(); }

    void Open(const std::string& popup) {
        UIScreenController::Instance()->QueuePopup(popup);
        Settle();
    }
};

TEST_F(SmallButtons, TheQuickStoreLeadsBackToTheHelmets) {
    Open("HelmetPopup");
    Tap("MoreCoins");
    EXPECT_EQ(Popups(), (Names{"CoinsUI_quick", "HelmetPopup"}));
    Tap("Close");
    EXPECT_EQ(Popups(), Names{"HelmetPopup"});
}

TEST_F(SmallButtons, ThePrizeListCoversTheQuickUpgradesAndOtherwiseWaitsItsTurn) {
    const Ref<DescriptionButtonHelper> button = Scene::Create("Prizes").Add<DescriptionButtonHelper>();
    Open("UpgradesUI_quick");
    button->OnClick();
    EXPECT_EQ(Popups(), (Names{"PrizeMBPopup_Keys", "UpgradesUI_quick"}));
    // With the prizes already in front, the second click adds another at the end instead of
    // covering anything.
    button->OnClick();
    EXPECT_EQ(Popups(), (Names{"PrizeMBPopup_Keys", "UpgradesUI_quick", "PrizeMBPopup_Keys"}));
}

TEST_F(SmallButtons, TheBragButtonTakesTapsAgainOnceEnabled) {
    Open("PreBragPopup");
    BragButtonHelper& button = *Scene::FindFirst<BragButtonHelper>();
    button.DisableButton();
    // Disabling takes the touch area away altogether, so enabling has to put one back before a tap
    // can land.
    EXPECT_FALSE(button.node().Get<TouchArea>());
    button.EnableButton();
    Settle();
    Tap(button.node().name());
    EXPECT_EQ(Popups(), Names{"BragPopup"});
}

TEST_F(SmallButtons, ACollectTextKeepsItsSizeAndFloatsAway) {
    const std::string text = "A long line about 250 coins";
    UIScreenController::Instance()->SpawnCollectText(kZero, text);
    Settle();
    const Ref<Node> holder = Scene::Find("CollectText");
    EXPECT_GT(holder->Get<Label>()->width(), 150);
    EXPECT_TRUE(Shows(text));
    Wait(1);
    // The Ref turns empty once its node is destroyed, so this shows the text is gone.
    EXPECT_FALSE(holder);
}

}  // namespace
