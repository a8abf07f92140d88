/*
 * Pins down the bytes of a saved player profile and what a launch makes of them. Small helpers
 * build a save in layers from readable entries: numbers and texts, then tables, then the payload,
 * then the digest around it. The tests go both ways, from a player to the bytes on disk and from
 * hand-made bytes to the player that the game gives. The digest is computed afresh for whatever
 * payload a test makes up, so a save that is turned down here is turned down for its contents.
 */
#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "engine/platform/Sha1.h"
#include "foundation/profile/ProfileFormat.h"
#include "foundation/profile/RewardManager.h"
#include "support/FullDisk.h"
#include "support/ProfileTest.h"

using namespace engine;
using testing::ElementsAre;
using Hero = Characters::CharacterType;
using Helm = Helmets::HelmType;

namespace {

// The order of the entries counts, because they are compared as bytes and Table writes them as
// they stand. No value may hold a '|', at which Table splits, while ',', ';' and '=' may occur
// inside one. The dates are literals too, so the game's clock has to stand at a matching moment
// during the test: the hourly expiry reads 13:00, one hour after the 12:00 of the install.
constexpr std::string_view kNewPlayer =
    "AmountOfCoins=0|HighestScore=0|DailyWord=|DailyWordUnlockMask=0|DailyWordExpireTime=03/01/2026 12:00:00|"
    "DailyWordPayedOut=False|DailyLandingPayedOut=False|CurrentCharacter=0|CurrentMissionSet=-1|"
    "AmountOfMysteryBoxesOpened=0|AmountOfSuperMysteryBoxesOpened=0|HasFirstMBKey=False|HasFirstSMBKey=False|"
    "TutorialCompleted=False|PendingTopRunList=|TopRunWeekString=201752|DoubleCoins=False|"
    "PendingTopRunBronzeMedal=0|PendingTopRunGoldMedal=0|PendingTopRunSliverMedal=0|"
    "NumberOfRunsSinceLastGuideline=0|HasShownHoverboardPopup=False|WeeklyHighestScore=0|"
    "HasShownHoverboardCustomizationPopup=False|HasShownTurboHeadstartIntroductionPopup=False|"
    "ShouldShowHoverboardPopup=False|ShouldShowDuelsBreadcrumb=True|HasShownMission1Popup=False|"
    "ShouldShowMission1Popup=False|ShouldShownPlayerMenuPopup=False|HasShownPlayerMenuPopup=False|"
    "HasShownMission2Popup=False|ShouldShowMission2Popup=False|HasShownKeysPopup=False|Country=NOSET|"
    "CollectedCharacterTokens=0,0,0,0,0,0,0,0,0,0,0,0,0|"
    "AchievementProgress=0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0|"
    "DailyWordInRow=0|DailyLandingInRow=0|DailyWordLastPayoutDayOfYear=0|DailyLandingLastPayoutDayOfYear=0|"
    "MissionCompletedSum=0|HasHoverboardsBeenSeen=|UnlockedHoverboardTypes=|CurrentHoverboard=normal|"
    "PreviousHoverboard=normal|BreadCrumbsShownOnFrontPage=0|UnreportedGames=0|UnreportedGamesTimestamp=0|"
    "HistoryOfInapp=|HasCharacterBeenSeen=|NeverAskForRating=False|LastVersionRated=|AmountOfKeys=5|LastPlayDate=|"
    "CharacterThemesUnlocked=|CharacterLastSelectedThemes=|CharacterThemesSeen=|PendingRewards=|"
    "RemoteNotificationsEnabled=True|IsFreshInstall=True|LastEventID=0|LastEventItemID=|"
    "LastTimeAnEventHasBeenTried=0|LastTimeAnEventWasStarted=0|LastTimeEventPopupHasBeenForcedShown=0|"
    "DailyInterstitialExpireTime=03/02/2026 12:00:00|LastTimeInterstitialWasSeen=01/01/0001 00:00:00|"
    "LastTimeInterstitialProviderHasChanged=01/01/0001 00:00:00|HourlyInterstitialExpireTime=03/01/2026 13:00:00|"
    "NumberOfInterstitialsPerDay=0|NumberOfInterstitialsPerHour=0|InterstitialProviderListVersion=0|"
    "IsSaveMePopupEnabled=False|NumberOfRuns=0|LastCharacterSentToServer=0|LastCharacterThemeSentToServer=0|"
    "LastTimeAVideoForKeysWasSeen=01/01/0001 00:00:00|LastTimeAppWasUpdatedOrInstalled=03/01/2026 12:00:00|"
    "FirstInstallDate=01/01/0001 00:00:00|Stats=|HoverboardCustomizationData=|"
    "CollectCoinsDummyData=0:Friend:False:0;1:Homie:False:0;2:Mate:False:0;3:Friend:True:48;4:Pal:True:41;5:Amiga:True:"
    "35;6:Homeboy:True:26;7:Mate:True:22;8:Neighbour:True:14;9:Friend:True:7;10:Schoolmate:True:2;10:Homegirl:True:2;"
    "10:Homie:True:1;10:Mate:True:0|"
    "PlayerName=Max|AmountOfMiniMysteryBoxesOpened=0";

// The format, written again by hand so that the game's own writer is not its judge.
std::string Int(std::size_t n) { return {char(n), char(n >> 8), char(n >> 16), char(n >> 24)}; }

// Puts the length in bytes, not in characters, before the text. A length below 128 takes one byte.
// A longer one takes two: the low seven bits with the high bit set, then the rest, so 300 becomes
// 172 and 2, as 300 = 2 * 128 + 44. Two bytes reach up to 16383, which is the limit for a text
// passed in here.
std::string Text(const std::string& text) {
    const std::size_t size = text.size();
    // The braces matter: they make a string of the listed bytes, where parentheses around two
    // values would mean a count and a fill character.
    return (size < 128 ? std::string{char(size)} : std::string{char(size % 128 + 128), char(size / 128)}) + text;
}

/// Of entries like "a=1|b=2".
std::string Table(std::string_view entries, bool numbers) {
    // An empty table is just its count of zero. Returning early keeps an empty entry from being
    // counted, whatever Split gives for an empty text.
    if (entries.empty()) return Int(0);
    std::string bytes = Int(Split(entries, '|').size());
    for (const std::string& entry : Split(entries, '|')) {
        // Only the first '=' parts key from value, so "Stats=TaskCompleted=12" has the key "Stats"
        // and the value "TaskCompleted=12".
        const std::string value = entry.substr(entry.find('=') + 1);
        bytes += Text(entry.substr(0, entry.find('='))) + (numbers ? Int(std::stoi(value)) : Text(value));
    }
    return bytes;
}

// Lays out the number 1 and three tables in fixed order: values as texts, then amounts and tiers
// as numbers. A table left out still takes four bytes for its zero count.
// Payload("AmountOfCoins=9") is thus 4 + 20 + 4 + 4 = 32 bytes, the 20 being a count, 1 + 13 bytes
// of key and 1 + 1 of value.
std::string Payload(std::string_view values, std::string_view amounts = "", std::string_view tiers = "") {
    return Int(1) + Table(values, false) + Table(amounts, true) + Table(tiers, true);
}

// The digest is taken over a fixed text followed by the payload, and it leaves out the two length
// fields. They and the 20 raw bytes of digest put 28 bytes in front of the payload.
std::string Copy(const std::string& payload) {
    const std::string digest = Sha1("SwitchyardSaveIntegrity0123456789abcdefghijklmnopqr" + payload);
    return Int(20) + digest + Int(payload.size()) + payload;
}

class ProfileSaveTest : public ProfileTest {
protected:
    // The file has to be in place before the relaunch, which is when the player is read from it.
    void LaunchFrom(const std::string& payload) {
        WriteFile(data.path() + "/playerdata.0", Copy(payload));
        Relaunch();
    }

    // After this a test sees only what went through the disk, since player() is the one that the
    // new launch has loaded.
    void SaveAndRelaunch() {
        player().SaveIfDirty();
        Relaunch();
    }
};

}  // namespace

// The name is set first because kNewPlayer ends with a literal one. The first save leaves two
// identical copies.
TEST_F(ProfileSaveTest, ANewPlayerIsSavedByteForByte) {
    player().topRunData().playerName = "Max";
    player().SaveIfDirty();
    const std::string expected =
        Copy(Payload(kNewPlayer, "helmet=3|headstart500=0|headstart2000=0|chest=0|scorebooster=0",
                     "flypack=0|supershoes=0|coinmagnet=0|letters=0|doubleMultiplier=0"));
    EXPECT_EQ(ReadFile(data.path() + "/playerdata.0"), expected);
    EXPECT_EQ(ReadFile(data.path() + "/playerdata.1"), expected);

    // Nothing has changed since the first save, so neither the save in here nor the one after the
    // relaunch may write. That also shows that loading a sound profile does not mark it as
    // changed.
    SaveAndRelaunch();
    player().SaveIfDirty();
    EXPECT_FALSE(ReadFile(data.path() + "/playerdata.2")) << "nothing had changed";
}

// The numbers are picked to break a careless conversion: -9000000000 does not fit 32 bits, and
// 639079632000000001 would lose its last digit in a double. Each entry has to come back with the
// very same text.
TEST_F(ProfileSaveTest, EveryKindOfValueIsReadAndWrittenBackAlike) {
    const std::string values =
        "AmountOfCoins=1234|DailyWord=RUN|DailyWordUnlockMask=-3|CurrentCharacter=5|CurrentMissionSet=4|"
        "CurrentMissionSetProgress=1,0,7|PendingTopRunList=Max,3,12000,DE;Ann,1,15000,FR|CurrentHoverboard=bouncer|"
        "CollectedCharacterTokens=0,0,0,0,0,9,0,0,3,0,0,0,0|UnlockedHoverboardTypes=rome,True,bouncer,False|"
        "UnreportedGamesTimestamp=639079632000000001|HistoryOfInapp=o1,i1,o2,i2|LastEventID=-9000000000|"
        "CharacterThemesUnlocked=otto-2,1;clown-3|CharacterLastSelectedThemes=otto,1|Stats=TaskCompleted=12;PokeFriend="
        "-3|"
        "PendingRewards=Chest,coins,250,clown,0,normal,None,_notset,639079632000000007,1,0,;"
        "TopRun,keys,2,otto,1,rome,Glider,helmet,8,3,99,|FirstInstallDate=12/31/2025 23:59:58";
    ProfileData loaded;
    ASSERT_TRUE(ProfileFormat::Read(Payload(values, "chest=2|gem=4", "flypack=3"), loaded));
    const std::string written = ProfileFormat::Write(loaded);
    for (const std::string& entry : Split(values, '|')) {
        // Cutting the first four bytes drops the table's count and leaves the key and value with
        // their length bytes. Those are looked for anywhere in the output, so the order of the
        // values is not tested here.
        EXPECT_THAT(written, testing::HasSubstr(Table(entry, false).substr(4))) << entry;
    }
    // The numeric tables are compared whole and in order. Names that the payload leaves out are
    // written as 0, and "gem", which a new player's table lacks, comes after the others.
    EXPECT_THAT(written,
                testing::EndsWith(Table("helmet=0|headstart500=0|headstart2000=0|chest=2|scorebooster=0|gem=4", true) +
                                  Table("flypack=3|supershoes=0|coinmagnet=0|letters=0|doubleMultiplier=0", true)));
}

// A missing value does not always become what a new player has. Here the helmets are 0 instead of
// 3, the save-me popup is enabled instead of disabled, and the country is "CN" instead of "NOSET".
TEST_F(ProfileSaveTest, MissingAndUnreadableValuesTakeTheirDefaults) {
    LaunchFrom(
        Payload("amountOfCoins=9|HighestScore=x|TutorialCompleted= true |DoubleCoins=1|HasShownFacebookPopup=True|"
                "CurrentHoverboard=2|PreviousHoverboard=Bouncer|CharacterThemesSeen=clown-1,x,3;;otto|"
                "UnlockedHoverboardTypes=rome,True,Kitty,True,rome,False,bouncer|"
                "PendingTopRunList=A,B,1,5,DE;Ann,1,15000,FR",
                "CHEST=2"));
    // Falling back to defaults does not count as a change, so such a save is not rewritten for
    // that alone.
    EXPECT_FALSE(player().dirty());
    // Keys of the values table must match in case, so "amountOfCoins" is ignored. The amounts are
    // laxer: "CHEST" below still gives 2 chests.
    EXPECT_EQ(player().amountOfCoins(), 0);
    EXPECT_EQ(player().amountOfKeys(), 5);
    EXPECT_EQ(player().GetUpgradeAmount(PropType::helmet), 0);
    EXPECT_EQ(player().GetUpgradeAmount(PropType::chest), 2);
    EXPECT_TRUE(player().isSaveMePopupEnabled());
    EXPECT_FALSE(player().hasDoubleCoins() || player().shouldShowDuelsBreadcrumb());
    // A helmet may be stored as its number, here 2, or as its exact name. "Bouncer" with a capital
    // is neither and falls back to normal.
    EXPECT_EQ(player().currentHelmet(), Helm::bouncer);
    EXPECT_EQ(player().previousHelmet(), Helm::normal);
    // The unreadable "x" between 1 and 3 is skipped and does not end the list.
    EXPECT_TRUE(player().IsThemeSeenForCharacter(Hero::clown, 3));
    // The list is read as pairs of name and flag. The unknown "Kitty" is dropped, the second
    // "rome" overrides the first, and the last "bouncer" has no flag and is dropped too.
    EXPECT_EQ(player().helmetUnlockStatus(), (ProfileData::HelmetFlags{{Helm::rome, false}}));
    EXPECT_EQ(player().topRunData().country, "CN");
    // The first run has five fields because of the comma in "A,B". It is passed over, and the next
    // one is taken.
    EXPECT_EQ(player().topRunData().pendingTopRun.ToString(), "Ann,1,15000,FR");
}

// Unlike the values in the test before, these faults discard the entire profile. The first two are
// an amount of an unknown name and a table that announces INT_MAX entries but holds none.
TEST_F(ProfileSaveTest, ARejectedPayloadGivesANewPlayer) {
    std::vector<std::string> payloads = {Payload("AmountOfCoins=9", "rocket=1"), Int(1) + Int(INT_MAX)};
    // Each literal is turned into a std::string here because the + below could not join two plain
    // literals.
    for (const std::string bad : {"CollectedCharacterTokens=1,x,3", "UnlockedTrophies=True,2", "Stats=KeysCollected",
                                  "UnreportedGamesTimestamp=-1", "CollectCoinsDummyData=3:Pal:maybe:4"}) {
        // The readable coins stand in front of the bad value, so that 0 coins later prove that
        // nothing was kept.
        payloads.push_back(Payload("AmountOfCoins=9|" + bad));
    }
    payloads.push_back(Payload("AmountOfCoins=9"));
    // One byte short, the count of the last table is incomplete: 31 bytes instead of 32.
    payloads.back().pop_back();
    for (const std::string& payload : payloads) {
        LaunchFrom(payload);
        EXPECT_EQ(player().amountOfCoins(), 0);
        // Three helmets mark a new player. A payload that was accepted without that amount would
        // give 0.
        EXPECT_EQ(player().GetUpgradeAmount(PropType::helmet), 3);
        EXPECT_TRUE(player().dirty());
    }
}

// The second reward has the unknown kind "gold". The valid one before it is lost as well, but the
// coins stay, and the profile is marked as changed so that the emptied queue gets saved.
TEST_F(ProfileSaveTest, ADamagedRewardCostsOnlyTheQueue) {
    LaunchFrom(
        Payload("AmountOfCoins=9|PendingRewards=Chest,coins,5,clown,0,normal,None,_notset,1,1,0,;"
                "Chest,gold,5,clown,0,normal,None,_notset,2,1,0,"));
    EXPECT_EQ(player().amountOfCoins(), 9);
    EXPECT_EQ(RewardManager::rewardsToUnlockCount(), 0);
    EXPECT_TRUE(player().dirty());
}

// The stored reward stops after two fields and still counts. A new reward must not be taken for
// the same one, hence 2.
TEST_F(ProfileSaveTest, AStoredRewardWithoutAnIdDoesNotSwallowNewOnes) {
    LaunchFrom(Payload("PendingRewards=Chest,coins"));
    RewardManager::AddRewardToUnlock(CelebrationRewardOrigin::Chest);
    EXPECT_EQ(RewardManager::rewardsToUnlockCount(), 2);
}

// Tokens are stored by position, so the 7 in second place belongs to strong, and characters beyond
// the end of the list have 0. Character 40 and the helmet "notset" fall back to the first choice.
TEST_F(ProfileSaveTest, ASaveFromOtherTablesIsFittedToThese) {
    LaunchFrom(
        Payload("CurrentHoverboard=notset|CurrentCharacter=40|CurrentMissionSet=2|CurrentMissionSetProgress=4|"
                "CollectedCharacterTokens=0,7",
                "", "coinmagnet=99"));
    EXPECT_EQ(player().currentCharacter(), Hero::clown);
    EXPECT_EQ(player().currentHelmet(), Helm::normal);
    EXPECT_EQ(player().GetCollectedSymbols(Hero::strong), 7);
    EXPECT_EQ(player().GetCollectedSymbols(Hero::catalina), 0);
    EXPECT_GT(player().GetPowerupDuration(PropType::coinmagnet), 0);
    // A tier beyond the table is kept as it is, although the duration asked for above still has to
    // be a usable one.
    EXPECT_EQ(player().GetCurrentTier(PropType::coinmagnet), 99);
    // The stored progress has one number only, so writing to index 2 must make room without losing
    // the 4: 4 + 6 = 10.
    player().SetCurrentTaskProgress(2, 6);
    EXPECT_EQ(player().GetCurrentTaskProgress(0) + player().GetCurrentTaskProgress(2), 10);
}

TEST_F(ProfileSaveTest, ALaunchWithoutTheCharacterTableLosesNoCharacter) {
    LaunchFrom(Payload("CurrentCharacter=1|CollectedCharacterTokens=0,7"));
    Restart();
    // The new amount makes the profile dirty. Without it the save below would write nothing, and
    // the test would only read the first file again.
    player().setAmountOfCoins(9);
    SaveAndRelaunch();
    EXPECT_EQ(player().amountOfCoins(), 9);
    EXPECT_EQ(player().currentCharacter(), Hero::strong);
    EXPECT_EQ(player().GetCollectedSymbols(Hero::strong), 7);
}

TEST_F(ProfileSaveTest, ATrialCharacterIsNeverSaved) {
    player().setCurrentCharacter(Hero::otto);
    player().SetLastSelectedTheme(Hero::vega, 1);
    // Read before the trial begins, so that it holds the outfit which the theme chosen during the
    // trial must not replace.
    const int outfit = player().GetIndexForLastSelectedTheme(Hero::vega);
    player().BeginCharacterTrial();
    player().setCurrentCharacter(Hero::vega);
    player().setCurrentThemeIndex(0);
    SaveAndRelaunch();
    EXPECT_EQ(player().currentCharacter(), Hero::otto);
    EXPECT_EQ(player().GetIndexForLastSelectedTheme(Hero::vega), outfit);
}

TEST_F(ProfileSaveTest, AFailedSaveIsLoggedAndTriedAgain) {
    player().setAmountOfCoins(1);
    player().SaveIfDirty();
    player().setAmountOfCoins(2);
    {
        // The disk is full only within these braces. The save after them has to succeed.
        const FullDisk full(1000);
        player().SaveIfDirty();
    }
    EXPECT_THAT(errors, ElementsAre("Error saving player info: All attempts to write failed"));
    // A fresh PlayerInfo reads what is on disk: the failed save has left the earlier one usable.
    EXPECT_EQ(PlayerInfo().amountOfCoins(), 1);
    // No value is set again before this save. It writes the 2 only because the failed attempt left
    // the player dirty.
    SaveAndRelaunch();
    EXPECT_EQ(player().amountOfCoins(), 2);
}
