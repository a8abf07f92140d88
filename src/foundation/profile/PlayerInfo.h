#pragma once

#include <functional>
#include <optional>

#include "engine/core/Event.h"
#include "foundation/profile/ProfileData.h"

namespace engine {
class Node;
}
enum class ProfileKey;

/// A getter for a field of `ProfileData`.
#define PROFILE_VIEW(field) \
    const auto& field() const { return data.field; }

/// The getter, and a setter that marks the profile dirty on a real change.
#define PROFILE_PROPERTY(field, setter) \
    PROFILE_VIEW(field)                 \
    void setter(const decltype(ProfileData::field)& value) { Change(data.field, value); }

/// The player's profile: all that outlasts a run, and the rules for changing it. It loads itself when first used, or
/// starts anew if it can't. Changes only mark it dirty; callers choose the moments to `SaveIfDirty`.
class PlayerInfo {
    ProfileData data;  // First, since the getters take their types from it.

public:
    using Key = ProfileKey;
    using CharacterType = Characters::CharacterType;
    using HelmType = Helmets::HelmType;

    struct LoadPaths {
        std::string path;
        /// A second place to look, on platforms that have one.
        std::optional<std::string> externalPath;
    };

    /// The character table should be loaded before the first use.
    static PlayerInfo& Instance();
    PlayerInfo();
    PlayerInfo(const PlayerInfo&) = delete;

    /// A failure is logged, and the profile stays dirty.
    void SaveIfDirty();
    bool dirty() const { return unsaved; }
    static std::string GetSavePath();
    static LoadPaths TryGetLoadPaths() { return {GetSavePath()}; }
    static std::string GetStringFromRewards(const std::vector<CelebrationRewardPtr>& rewards);
    /// Empty when any of them is damaged.
    static std::vector<CelebrationRewardPtr> GetRewardsFromString(std::string_view rewardsAsString);
    static void LogError(std::string_view msg, engine::Ref<engine::Node> context = {});
    static void LogWarning(std::string_view msg, engine::Ref<engine::Node> context = {});

    /// These two are raised by every assignment, whether or not it changed anything.
    engine::Event<> onCoinsChanged;
    engine::Event<> onKeysChanged;
    engine::Event<> onScoreMultiplierChanged;
    engine::Event<> onPowerupAmountChanged;
    engine::Event<CharacterType> OnCharacterOutfitUnlocked;
    engine::Event<CharacterType> OnSymbolCollected;
    engine::Event<HelmType> OnHelmUnlocked;
    engine::Event<> OnPickedUpLetter;
    engine::Event<> OnDailyWordInRowChanged;

    // Money, which never goes below 0.
    PROFILE_VIEW(amountOfCoins)
    PROFILE_VIEW(amountOfKeys)
    void setAmountOfCoins(int amount);
    void setAmountOfKeys(int amount);
    /// A key picked up on the track.
    void AddSaveGemToUnlock() { setAmountOfKeys(amountOfKeys() + 1); }
    /// False when the order is known already.
    bool AddTransactionToHistory(const std::string& orderId, const std::string& itemId);

    // Rewards. `RewardManager` is their front.
    PROFILE_VIEW(pendingRewards)
    void setPendingRewards(std::vector<CelebrationRewardPtr> rewards) {
        Store(data.pendingRewards, std::move(rewards));
    }
    const CelebrationRewardPtr& lastAddedReward() const { return lastAdded; }
    /// Queues the reward ahead of any new high score, unless its `Uid` is queued already.
    void AddPendingReward(CelebrationRewardPtr reward);
    /// Removes the reward with that `Uid`, or else the oldest box of the same kind.
    void RemovePendingReward(const CelebrationReward& reward);
    PROFILE_PROPERTY(amountOfChestesOpened, setAmountOfChestesOpened)
    PROFILE_PROPERTY(amountOfSuperChestesOpened, setAmountOfSuperChestesOpened)
    PROFILE_PROPERTY(amountOfMiniChestesOpened, setAmountOfMiniChestesOpened)
    PROFILE_PROPERTY(hasReceivedFirstMBKey, setHasReceivedFirstMBKey)
    PROFILE_PROPERTY(hasReceivedFirstSMBKey, setHasReceivedFirstSMBKey)

    // Characters. One is owned when its symbols reach its price, so buying it adds that many.
    PROFILE_PROPERTY(currentCharacter, setCurrentCharacter)
    void CollectSymbol(CharacterType character, int amount);
    void DecreaseSymbol(CharacterType character, int amount);
    int GetCollectedSymbols(CharacterType character) const;
    bool IsCollectionComplete(CharacterType character) const;
    bool IsSymbolUseful(CharacterType character) const;
    bool isCharacterActive(CharacterType) const { return true; }
    /// Between these two calls a borrowed character may be selected: saves go on holding the player's own choice of
    /// character and outfits, and the end brings that choice back.
    void BeginCharacterTrial();
    void EndCharacterTrial();

    // Outfits, counted from 1. Everyone owns 0, the default look.
    int currentThemeIndex() const { return GetIndexForLastSelectedTheme(currentCharacter()); }
    void setCurrentThemeIndex(int themeIndex) { SetLastSelectedTheme(currentCharacter(), themeIndex); }
    int GetIndexForLastSelectedTheme(CharacterType character) const;
    void SetLastSelectedTheme(CharacterType character, int themeIndex);
    void UnlockTheme(CharacterType character, int index);
    bool IsThemeUnlockedForCharacter(CharacterType character, int index) const;
    void ThemeSeen(CharacterType character, int index);
    bool IsThemeSeenForCharacter(CharacterType character, int index) const;
    /// The outfits and characters owned, or 0 until the first outfit is bought.
    int HasThemeUnlockedForCharactersNum() const;

    // Helmets.
    PROFILE_PROPERTY(currentHelmet, setCurrentHelmet)
    PROFILE_PROPERTY(previousHelmet, setPreviousHelmet)
    PROFILE_VIEW(helmetUnlockStatus)
    void UnlockHelmet(HelmType helmType);
    void LockHelm(HelmType helmType);
    void MarkHelmetAsSeen(HelmType helmType);
    bool HasHelmetBeenSeen(HelmType helmType) const;
    void UnlockTheme(HelmType helmType, HelmetThemes::ThemeIdentifier identify);
    HelmetUserData& helmetUserData() { return data.helmetUserData; }
    void setHelmetUserData(HelmetUserData marks) { data.helmetUserData = std::move(marks); }

    // Power-ups: a consumable has a stock, and the others a tier.
    PROFILE_VIEW(upgradeAmounts)
    /// Throws for a kind that is not consumable.
    int GetUpgradeAmount(PropType type) const { return data.upgradeAmounts.At(type); }
    /// Neither marks nor announces.
    void SetUpgradeAmount(PropType type, int num) { data.upgradeAmounts.Set(type, num); }
    void IncreaseUpgradeAmount(PropType type, int amount = 1);
    /// The caller checks the stock; this goes below 0.
    void UseUpgrade(PropType type);
    void ConvertHeadstartsToMegaHeadstarts();
    int GetCurrentTier(PropType type) const;
    void IncreasePowerupTier(PropType type);
    int GetUpgradeTierSum() const;
    /// From the upgrade table, or 0 for a kind that it lacks.
    double GetPowerupDuration(PropType type) const;
    double GetPowerupSpeed(PropType type) const;
    double GetPowerupLandSpeed(PropType type) const;
    double doubleScoreMultiplierDuration() const { return GetPowerupDuration(PropType::doubleMultiplier); }
    double GetHelmCoolDown() const;
    PROFILE_PROPERTY(hasDoubleCoins, setHasDoubleCoins)

    // Tasks. `TasksManager` has their rules; the profile keeps their state.
    PROFILE_VIEW(currentTaskSet)
    PROFILE_VIEW(achievementProgress)
    /// Does nothing for the set that is current already.
    void InitCurrentTaskSet(int taskSet, int taskCount, bool resetProgress);
    int GetCurrentTaskProgress(int task) const;
    void SetCurrentTaskProgress(int task, int progress);
    /// Whether this step reached `target`.
    bool IncrementCurrentTaskProgress(int task, int target);
    /// The set number that the player is shown. It goes on rising when the sets repeat.
    int taskCompletedSum();
    void setTaskCompletedSum(int sum) { data.taskCompletedSum = sum; }
    int lastTaskCompleted() const { return -1; }

    // Scores.
    int rawMultiplier() const;
    /// With the run's bonuses.
    int scoreMultiplier() const;
    bool IsNewUser() const { return rawMultiplier() < 2; }
    bool doubleScore() const { return scoreDoubled; }
    void setDoubleScore(bool doubled);
    void TriggerOnScoreMultiplierChanged() const { onScoreMultiplierChanged.Raise(); }
    PROFILE_VIEW(highestScore)
    PROFILE_VIEW(weeklyHighestScore)
    /// These two setters only raise. The first also holds a new weekly best for `SetWeeklyHighestScore` to confirm.
    void setHighestScore(int score);
    void setWeeklyHighestScore(int score);
    void SetWeeklyHighestScore();
    void ResetHighestScoreTo(int score) { Change(data.highestScore, score); }
    void ResetWeeklyHighestScore(int score) { Change(data.weeklyHighestScore, score); }
    int highestMeters() const { return bestMeters; }
    void setHighestMeters(int meters) { Change(bestMeters, meters); }
    TopRunData& topRunData() { return data.topRunData; }
    /// Saves.
    void TopRunDataHasChanged();

    // The daily log-in.
    /// The streak. Asking on a new day opens that day's claim, and ends a streak that has lapsed.
    int GetDailyLandingDaysInRow(bool& Istoday);
    /// Offers today's award unless it is claimed; `callback` is called when the player takes it.
    void ReceiveDailyLandingPayout(std::function<void()> callback);
    void InitDailyLanding() { data.dailyLandingPayedOut = false; }
    void CheckIfWeShouldRemoveProgressForDailyQuestInRow();
    /// These two are judged afresh in each launch.
    bool shouldShowDailyLandingPopup() const { return dailyPopupDue; }
    void setShouldShowDailyLandingPopup(bool due) { dailyPopupDue = due; }
    bool hasShowDailyLandingPopup() const { return dailyPopupHandled; }
    void setHasShowDailyLandingPopup(bool handled) { dailyPopupHandled = handled; }

    // The daily word.
    PROFILE_VIEW(dailyWord)
    PROFILE_VIEW(dailyWordUnlockedMask)
    PROFILE_VIEW(dailyWordInRow)
    PROFILE_VIEW(dailyWordLastPayoutDayOfYear)
    void InitDailyWord(const std::string& word, int secondsLeft);
    /// Negative once the word has expired.
    engine::TimeSpan dailyWordTimeLeft() const;
    /// The first letter still to be found, or 0.
    char GetNewDailyLetter() const;
    /// The last letter pays the day's reward.
    void PickedupLetter(char letter);
    bool isDailyWordComplete() const;
    int GetDailyWordDaysInARow(bool& mostRecentIsToday) const;
    bool willShowSMBAfterDailyChallenge() const { return boxFollowsDailyWord; }
    void setWillShowSMBAfterDailyChallenge(bool will) { boxFollowsDailyWord = will; }

    // Runs, and the hints that they bring due.
    void RunCompleted();
    int IncrementUnreportedGames();
    void ClearUnreportedGames() { Store(data.unreportedGames, 0); }
    void BreadCrumbShownOnFrontPage();
    void BragCompleted() {}
    Statistics& stats() { return data.stats; }
    CollectCoinsDummyData& collectCoinsDummyData() { return data.collectCoinsDummyData; }
    void setCollectCoinsDummyData(CollectCoinsDummyData friends) { data.collectCoinsDummyData = friends; }
    PROFILE_VIEW(numberOfBreadCrumbsShownOnFrontPage)
    PROFILE_PROPERTY(numberOfRuns, setNumberOfRuns)
    PROFILE_PROPERTY(tutorialCompleted, setTutorialCompleted)
    PROFILE_PROPERTY(isSaveMePopupEnabled, setIsSaveMePopupEnabled)
    PROFILE_PROPERTY(hasShownHelmetPopup, setHasShownHelmetPopup)
    PROFILE_PROPERTY(shouldShowHelmetPopup, setShouldShowHelmetPopup)
    PROFILE_PROPERTY(hasShownHelmetCustmoizationPopup, setHasShownHelmetCustmoizationPopup)
    PROFILE_PROPERTY(hasShownKeysPopup, setHasShownKeysPopup)
    PROFILE_PROPERTY(hasShownTask1Popup, setHasShownTask1Popup)
    PROFILE_PROPERTY(shouldShowTask1Popup, setShouldShowTask1Popup)
    PROFILE_PROPERTY(hasShownTask2Popup, setHasShownTask2Popup)
    PROFILE_PROPERTY(shouldShowTask2Popup, setShouldShowTask2Popup)
    PROFILE_PROPERTY(hasShownPlayerMenuPopup, setHasShownPlayerMenuPopup)
    PROFILE_PROPERTY(shouldShowPlayerMenuPopup, setShouldShowPlayerMenuPopup)
    PROFILE_PROPERTY(hasShownTurboHeadstartIntroductionPopup, setHasShownTurboHeadstartIntroductionPopup)
    PROFILE_PROPERTY(shouldShowDuelsBreadcrumb, setShouldShowDuelsBreadcrumb)
    PROFILE_PROPERTY(neverAskForRating, setNeverAskForRating)
    PROFILE_PROPERTY(lastVersionRated, setLastVersionRated)

    // The install, adverts and events.
    PROFILE_PROPERTY(isFreshInstall, setIsFreshInstall)
    PROFILE_PROPERTY(lastPlayDate, setLastPlayDate)
    PROFILE_PROPERTY(remoteNotificationsEnabled, setRemoteNotificationsEnabled)
    PROFILE_PROPERTY(dailyInterstitialsTimeLeft, setDailyInterstitialsTimeLeft)
    PROFILE_PROPERTY(hourlyInterstitialsTimeLeft, setHourlyInterstitialsTimeLeft)
    PROFILE_PROPERTY(numberOfInterstitialsPerDay, setNumberOfInterstitialsPerDay)
    PROFILE_PROPERTY(numberOfInterstitialsPerHour, setNumberOfInterstitialsPerHour)
    PROFILE_PROPERTY(lastTimeInterstitialWasSeen, setLastTimeInterstitialWasSeen)
    PROFILE_PROPERTY(lastTimeInterstitialProviderHasChanged, setLastTimeInterstitialProviderHasChanged)
    PROFILE_PROPERTY(interstitialProviderListVersion, setInterstitialProviderListVersion)
    PROFILE_PROPERTY(lastEventID, setLastEventID)
    PROFILE_PROPERTY(lastEventItemID, setLastEventItemID)
    PROFILE_PROPERTY(lastTimeAnEventHasBeenTried, setLastTimeAnEventHasBeenTried)
    PROFILE_PROPERTY(lastTimeAnEventWasStarted, setLastTimeAnEventWasStarted)
    PROFILE_PROPERTY(lastTimeEventPopupHasBeenForcedShown, setLastTimeEventPopupHasBeenForcedShown)
    PROFILE_VIEW(firstInstallDate)
    PROFILE_VIEW(lastTimeAppWasUpdatedOrInstalled)
    PROFILE_VIEW(lastTimeAVideoForKeysWasSeen)
    PROFILE_VIEW(lastCharacterSentToServer)
    PROFILE_VIEW(lastCharacterThemeSentToServer)
    void setFirstInstallDate(engine::DateTime date) { Store(data.firstInstallDate, date); }
    void setLastTimeAppWasUpdatedOrInstalled(engine::DateTime date) {
        Store(data.lastTimeAppWasUpdatedOrInstalled, date);
    }
    void setLastTimeAVideoForKeysWasSeen(engine::DateTime date) { Store(data.lastTimeAVideoForKeysWasSeen, date); }
    void SetLastCharacterSentToServer(int character, int characterTheme);

private:
    struct Selection {
        CharacterType character;
        ProfileData::ByCharacter<int> themes;
    };

    template <class T>
    void Store(T& field, T value) {
        field = std::move(value);
        unsaved = true;
    }
    template <class T>
    void Change(T& field, const T& value) {
        if (field != value) Store(field, value);
    }

    void Load();
    void InitNew();
    void Save();
    void ClaimDailyLanding();
    void CompleteDailyWord();
    void PayDailyWordReward(int dayIndex);
    void JudgeDailyLandingPopup();
    void JudgeHints();

    bool unsaved = false;
    CelebrationRewardPtr lastAdded;
    std::optional<Selection> beforeTrial;
    int unconfirmedWeeklyBest = 0;
    int bestMeters = 0;
    bool scoreDoubled = false;
    bool dailyPopupDue = false;
    bool dailyPopupHandled = false;
    bool boxFollowsDailyWord = false;
};

#undef PROFILE_PROPERTY
#undef PROFILE_VIEW
