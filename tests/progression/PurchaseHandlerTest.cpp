/*
 * Buys characters, outfits, upgrades, helmets and skips as a new player and checks what is
 * charged, granted and answered. The fixture is itself the receiver of the shop's callbacks:
 * purchases made through shop() are handed *this and leave a word in answers, while characters go
 * through CharacterScreenManager, so their tests look at the profile and the log instead. Tables
 * and task sets are altered at the start of a test, before the purchase that reads them.
 */
#include "progression/shop/PurchaseHandler.h"

#include "progression/ProgressionTest.h"
#include "progression/characters/CharacterScreenManager.h"
#include "progression/characters/CharacterStickerManager.h"
#include "progression/helmets/HelmetManager.h"

using testing::Contains;
using testing::ElementsAre;
using CharacterType = Characters::CharacterType;
using HelmType = Helmets::HelmType;

namespace {

class PurchaseHandlerTest : public ProgressionTest, public Buyer, public HelmetBuyer {
protected:
    void PurchaseSuccessful() override { answers.emplace_back("bought"); }
    void PurchaseFailure() override { answers.emplace_back("refused"); }
    void PurchaseHelmetSuccess(bool istheme) override { answers.emplace_back(istheme ? "theme" : "helmet"); }
    // Helmet refusals are recorded with the same word as other refusals, so a test can compare
    // answers from both interfaces with one expected list.
    void PurchaseHelmetFailure() override { PurchaseFailure(); }

    static PurchaseHandler& shop() { return PurchaseHandler::Instance(); }
    // Outfit 0 stands for the character itself and higher numbers for its outfits.
    static void BuyCharacter(CharacterType character, int outfit) {
        using enum CharacterScreenManager::CharacterPurchaseInitiator;
        CharacterScreenManager::Instance().PurchaseCharacter(characterScreen, character, outfit);
    }

    std::vector<std::string> answers;
};

TEST_F(PurchaseHandlerTest, ACharacterTakesItsExactPriceAndIsSavedAtOnce) {
    const int price = Characters::characterData->At(CharacterType::strong).Price;
    profile().setAmountOfCoins(price - 1);
    BuyCharacter(CharacterType::strong, 0);
    EXPECT_FALSE(profile().IsCollectionComplete(CharacterType::strong));

    profile().setAmountOfCoins(price);
    BuyCharacter(CharacterType::strong, 0);
    // The restart comes before the checks, so they read what the purchase saved and not what was
    // still in memory.
    Restart();
    LoadTables();
    EXPECT_TRUE(profile().IsCollectionComplete(CharacterType::strong));
    EXPECT_EQ(profile().amountOfCoins(), 0);
}

TEST_F(PurchaseHandlerTest, AnOutfitHasItsOwnCurrencyAndAGiftLosesItsBadge) {
    // This outfit is paid for in keys, and the spare one must survive: price + 1 - price leaves 1.
    profile().setAmountOfKeys(CharacterThemes::GetThemeForCharacter(CharacterType::strong, 2)->price + 1);
    BuyCharacter(CharacterType::strong, 2);
    EXPECT_TRUE(profile().IsThemeUnlockedForCharacter(CharacterType::strong, 2));
    EXPECT_EQ(profile().amountOfKeys(), 1);

    // Clown's outfit 1 is the last free theme open to this player, so taking it turns the
    // condition false.
    EXPECT_TRUE(CharacterStickerManager::isAnyCharacterWithFreeTheme());
    BuyCharacter(CharacterType::clown, 1);
    EXPECT_FALSE(CharacterStickerManager::isAnyCharacterWithFreeTheme());
}

TEST_F(PurchaseHandlerTest, WhatIsNotForSaleCostsAndGrantsNothing) {
    constexpr int kRich = 1'000'000;
    profile().setAmountOfCoins(kRich);
    // An empty list leaves no price for helmets. The flypack list keeps a price for tier 0 but has
    // none for tier 1, the next one to buy.
    Upgrades::upgrades->At(PropType::helmet).pricesRaw.clear();
    Upgrades::upgrades->At(PropType::flypack).pricesRaw.resize(1);
    std::ranges::reverse(HelmetThemes::helmetThemes->At(HelmType::normal));

    BuyCharacter(CharacterType::catalina, 0);
    BuyCharacter(CharacterType::strong, 9);
    shop().PurchaseUpgrade(PropType::helmet, *this);
    shop().PurchaseHelmet(3, *this);
    shop().PurchaseUpgrade(PropType::flypack, *this);
    shop().PurchaseUpgrade(PropType::easteregg, *this);
    shop().PurchaseHelmetTheme(HelmType::normal, 0, *this);
    shop().PurchaseHelmetTheme(HelmType::normal, 1, *this);
    shop().PurchaseHelmetTheme(HelmType::kitty, 1, *this);

    // Seven purchases were handed *this; the two characters report elsewhere and add no answer.
    EXPECT_EQ(answers, std::vector<std::string>(7, "refused"));
    EXPECT_EQ(profile().amountOfCoins(), kRich);
    EXPECT_EQ(profile().GetUpgradeAmount(PropType::helmet), 3);
    EXPECT_THAT(logged, Contains("Cannot buy character with unlocktype: symbols"));
}

TEST_F(PurchaseHandlerTest, EachTierIsChargedItsOwnPriceWhichRisesThroughTheStoryline) {
    Upgrades::upgrades->Set(PropType::flypack,
                            {.numberOfTiers = 3, .pricesRaw = {100, 200, 400}, .levelPriceMultiplyer = 10});
    // Tier 1 costs 200 and tier 2 costs 400, while the 100 of tier 0 is not charged. At set 33 the
    // surcharge is 29 steps of 10, because the multiplier stops at 30 and its first level adds
    // nothing. The total of 890 leaves 0.
    profile().setAmountOfCoins(200 + 400 + 29 * 10);
    shop().PurchaseUpgrade(PropType::flypack, *this);
    tasks().setCurrentTaskSet(33);
    shop().PurchaseUpgrade(PropType::flypack, *this);
    EXPECT_EQ(profile().GetCurrentTier(PropType::flypack), 2);
    EXPECT_EQ(profile().amountOfCoins(), 0);
}

TEST_F(PurchaseHandlerTest, TheCostOfASkipDoesNotCountForTheSkippedTask) {
    constexpr Task kSpend{TaskType::SpendCoin, 5000};
    // All three tasks count the same spending, so slot 0 shows what skipping slot 1 cost, while
    // slot 1 must get no credit.
    UseSets({{kSpend, kSpend, kSpend}}, {});
    profile().setAmountOfCoins(5000);
    shop().PurchaseUpgrade(PropType::skiptask2, *this);
    EXPECT_EQ(tasks().GetTaskInfo(0).progress, 5000 - profile().amountOfCoins());
    EXPECT_EQ(tasks().GetTaskInfo(1).progress, 0);
}

TEST_F(PurchaseHandlerTest, CoinsPaidOutDuringAPurchaseAreKept) {
    UseSets({{Task{TaskType::SpendCoin, 2}, {TaskType::Jump, 2}, {TaskType::Roll, 2}}}, {});
    tasks().onTaskComplete.Subscribe(this, [](auto&) { profile().setAmountOfCoins(profile().amountOfCoins() + 70); });
    // The coins cover two helmets, so three are refused. Buying two completes the spending task,
    // whose callback pays 70 in the middle of the purchase; writing back a balance worked out
    // beforehand would lose them.
    profile().setAmountOfCoins(2 * Upgrades::upgrades->At(PropType::helmet).getPrice(0));
    shop().PurchaseHelmet(3, *this);
    shop().PurchaseHelmet(2, *this);
    EXPECT_THAT(answers, ElementsAre("refused", "bought"));
    EXPECT_EQ(profile().amountOfCoins(), 70);
}

TEST_F(PurchaseHandlerTest, AHelmetAndItsThemeAreUnlockedSeparately) {
    profile().setAmountOfCoins(100'000);
    HelmetManager& helmets = HelmetManager::Instance();
    EXPECT_TRUE(helmets.isHelmetUnlocked(HelmType::normal));
    EXPECT_FALSE(helmets.isHelmetUnlocked(HelmType::rome));
    // Index 0 buys the helmet and index 2 one of its themes, hence the two different answers.
    shop().PurchaseHelmetTheme(HelmType::rome, 0, *this);
    shop().PurchaseHelmetTheme(HelmType::rome, 2, *this);
    EXPECT_THAT(answers, ElementsAre("helmet", "theme"));
    EXPECT_TRUE(helmets.isHelmetUnlocked(HelmType::rome));

    profile().helmetUserData().SetThemeActive(HelmType::rome, HelmetThemes::ThemeIdentifier::romeTheme02, true);
    EXPECT_FALSE(helmets.IsCustomSetEquippedForHelm(HelmType::rome, 0));
    EXPECT_TRUE(helmets.IsCustomSetEquippedForHelm(HelmType::rome, 1));
}

}  // namespace
