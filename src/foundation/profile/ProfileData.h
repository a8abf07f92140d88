#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/OrderedMap.h"
#include "engine/platform/Clock.h"
#include "foundation/profile/CollectCoinsDummyData.h"
#include "foundation/profile/Statistics.h"
#include "foundation/utility/IntMask.h"
#include "progression/helmets/HelmetUserData.h"
#include "progression/rewards/CelebrationReward.h"
#include "ui/ranking/TopRunData.h"

/// Everything that a save holds, with a new player's values. `PlayerInfo` has the rules for changing it.
// There is one, and its fields stand in a reader's order. NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding)
struct ProfileData {
    template <class Value>
    using ByCharacter = engine::OrderedMap<Characters::CharacterType, Value>;
    using HelmetFlags = engine::OrderedMap<Helmets::HelmType, bool>;
    using PropCounts = engine::OrderedMap<PropType, int>;

    static constexpr int kAchievementCount = 41;

    int amountOfCoins = 0;
    int amountOfKeys = 5;
    int highestScore = 0;
    int weeklyHighestScore = 0;

    // Characters and outfits. Outfit 0 is the default look, and is never listed.
    Characters::CharacterType currentCharacter = Characters::CharacterType::clown;
    /// By character.
    std::vector<int> collectedCharacterTokens = std::vector<int>(Characters::characterData->size());
    /// The tokens as they were stored. Without a character table to read them by, they are saved again as they were.
    std::string storedCharacterTokens;
    ByCharacter<int> lastSelectedThemes;
    ByCharacter<std::vector<int>> characterThemesUnlocked;
    ByCharacter<std::vector<int>> characterThemesSeen;
    ByCharacter<bool> hasCharacterBeenSeen;

    // Helmets.
    Helmets::HelmType currentHelmet = Helmets::HelmType::normal;
    Helmets::HelmType previousHelmet = Helmets::HelmType::normal;
    HelmetFlags helmetUnlockStatus;
    HelmetFlags hasHelmetBeenSeen;
    HelmetUserData helmetUserData;

    // Power-ups. Being listed here is what makes a kind consumable, or tiered.
    PropCounts upgradeAmounts{{PropType::helmet, 3},
                              {PropType::headstart500, 0},
                              {PropType::headstart2000, 0},
                              {PropType::chest, 0},
                              {PropType::scorebooster, 0}};
    PropCounts upgradeTiers{{PropType::flypack, 0},
                            {PropType::supershoes, 0},
                            {PropType::coinmagnet, 0},
                            {PropType::letters, 0},
                            {PropType::doubleMultiplier, 0}};
    bool hasDoubleCoins = false;
    /// Order to item.
    engine::OrderedMap<std::string, std::string> inappHistory;

    // Rewards.
    std::vector<CelebrationRewardPtr> pendingRewards;
    int amountOfChestesOpened = 0;
    int amountOfSuperChestesOpened = 0;
    int amountOfMiniChestesOpened = 0;
    bool hasReceivedFirstMBKey = false;
    bool hasReceivedFirstSMBKey = false;

    // Tasks.
    int currentTaskSet = -1;
    std::vector<int> currentTaskProgress;
    int taskCompletedSum = 0;
    std::vector<int> achievementProgress = std::vector<int>(kAchievementCount);

    // The daily word and the daily log-in. Their streaks know days of the year only, not the year.
    std::string dailyWord;
    engine::DateTime dailyWordExpireTime = engine::Clock::UtcNow();
    IntMask dailyWordUnlockedMask;
    bool dailyWordPayedOut = false;
    int dailyWordInRow = 0;
    int dailyWordLastPayoutDayOfYear = 0;
    bool dailyLandingPayedOut = false;
    int dailyLandingInRow = 0;
    int dailyLandingLastPayoutDayOfYear = 0;

    // Hints that are shown once.
    bool tutorialCompleted = false;
    bool isSaveMePopupEnabled = false;
    bool hasShownHelmetPopup = false;
    bool shouldShowHelmetPopup = false;
    bool hasShownHelmetCustmoizationPopup = false;
    bool hasShownKeysPopup = false;
    bool hasShownTask1Popup = false;
    bool shouldShowTask1Popup = false;
    bool hasShownTask2Popup = false;
    bool shouldShowTask2Popup = false;
    bool hasShownPlayerMenuPopup = false;
    bool shouldShowPlayerMenuPopup = false;
    bool hasShownTurboHeadstartIntroductionPopup = false;
    bool shouldShowDuelsBreadcrumb = true;
    int numberOfBreadCrumbsShownOnFrontPage = 0;
    int numberOfRunsSinceLastGuideline = 0;
    bool neverAskForRating = false;
    std::string lastVersionRated;

    // Records.
    int numberOfRuns = 0;
    int unreportedGames = 0;
    engine::DateTime unreportedGamesTimestamp;
    Statistics stats;
    TopRunData topRunData;
    CollectCoinsDummyData collectCoinsDummyData{""};

    // The install, adverts and events.
    bool isFreshInstall = true;
    engine::DateTime firstInstallDate;
    engine::DateTime lastTimeAppWasUpdatedOrInstalled = engine::Clock::Now();
    std::string lastPlayDate;
    bool remoteNotificationsEnabled = true;
    /// Despite their names, these two are the times at which the counts below run out.
    engine::DateTime dailyInterstitialsTimeLeft = engine::Clock::UtcNow() + engine::TimeSpan::FromDays(1);
    engine::DateTime hourlyInterstitialsTimeLeft = engine::Clock::UtcNow() + engine::TimeSpan::FromHours(1);
    int numberOfInterstitialsPerDay = 0;
    int numberOfInterstitialsPerHour = 0;
    engine::DateTime lastTimeInterstitialWasSeen;
    engine::DateTime lastTimeInterstitialProviderHasChanged;
    int interstitialProviderListVersion = 0;
    engine::DateTime lastTimeAVideoForKeysWasSeen;
    std::int64_t lastEventID = 0;
    std::string lastEventItemID;
    std::int64_t lastTimeAnEventHasBeenTried = 0;
    std::int64_t lastTimeAnEventWasStarted = 0;
    std::int64_t lastTimeEventPopupHasBeenForcedShown = 0;
    int lastCharacterSentToServer = 0;
    int lastCharacterThemeSentToServer = 0;
};
