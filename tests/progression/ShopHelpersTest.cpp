/*
 * Loads small shop scenes and checks the helpers that keep a price row and the purchase manager up
 * to date.
 */
#include "engine/widgets/Label.h"
#include "engine/widgets/TouchArea.h"
#include "progression/ProgressionTest.h"
#include "progression/shop/InAppManager.h"
#include "progression/shop/PurchaseUpdater.h"
#include "ui/widgets/UITierHelper.h"

using namespace engine;

namespace {

using ShopHelpersTest = ProgressionTest;

TEST_F(ShopHelpersTest, ARowShowsEachNextPriceAndStopsSellingAtTheTopTier) {
    Node& row = Load(R"(
        PurchaseUpdater: {price: Price, tiers: Tiers, button: Buy, buttonTitle: Buy}
        children: [{name: Price, Label: {}}, {name: Tiers, UITierHelper: {}}, {name: Buy, Label: {}, TouchArea: {}}])");
    row.GetInChildren<UITierHelper>()->SetupTiers(PropType::flypack);
    const Upgrade& upgrade = Upgrades::upgrades->At(PropType::flypack);
    // The label is refreshed before the tier is raised, so at tier 0 it shows getPrice(1), the
    // cost of the next step. The loop ends with the player at the top tier.
    for (int tier = 1; tier < upgrade.numberOfTiers; ++tier) {
        row.Get<PurchaseUpdater>()->UpgradePurchased(PropType::flypack);
        EXPECT_EQ(row.GetInChildren<Label>()->text(), std::to_string(upgrade.getPrice(tier)));
        profile().IncreasePowerupTier(PropType::flypack);
    }
    row.Get<PurchaseUpdater>()->UpgradePurchased(PropType::flypack);
    // The touch area is gone only after a frame has passed, so the step must come before the
    // checks.
    Step();
    EXPECT_EQ(row.Find("Buy")->Get<Label>()->text(), "Max");
    EXPECT_FALSE(row.GetInChildren<TouchArea>());
}

TEST_F(ShopHelpersTest, ThereIsOnlyEverOneManagerAndItGetsTheHelpersSound) {
    const Ref<InAppManager> manager = InAppManager::instance();
    const Node& second = Load("{InAppManager: {}, InAppHelper: {purchaseSuccessSound: score_tick}}");
    // The frame lets the second manager remove itself; the helper's sound must then be found on
    // the first one.
    Step();
    EXPECT_FALSE(second.Get<InAppManager>());
    EXPECT_TRUE(manager->purchaseSuccessSound);
}

}  // namespace
