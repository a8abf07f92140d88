#pragma once

#include "engine/core/Enum.h"

/// The names under which a save holds its values. Some are retired: a file may have them, but nothing reads them.
ENGINE_ENUM(ProfileKey, AmountOfCoins, HighestScore, DailyWord, DailyWordUnlockMask, DailyWordExpireTime,
            DailyWordPayedOut, DailyLandingPayedOut, CurrentCharacter, CurrentMissionSet, CurrentMissionSetProgress,
            CollectedCharacterTokens, AmountOfMysteryBoxesOpened, TutorialCompleted, PendingTopRunList,
            TopRunWeekString, UnlockedTrophies, AchievementProgress, DoubleCoins, DailyWordInRow, DailyLandingInRow,
            MissionCompletedSum, NumberOfRunsSinceLastGuideline, HasShownHoverboardPopup, WeeklyHighestScore,
            HasShownPlayerMenuPopup, ShouldShownPlayerMenuPopup, HasShownHoverboardCustomizationPopup,
            HasShownTurboHeadstartIntroductionPopup, ShouldShowHoverboardPopup, HasShownFacebookPopup,
            ShouldShowFacebookPopup, HasShownDuelIntroductionPopup, ShouldShowDuelIntroductionPopup,
            ShouldShowDuelsBreadcrumb, HasShownMission1Popup, ShouldShowMission1Popup, HasShownCollectPopup,
            ShouldShowCollectPopup, HasShownMission2Popup, ShouldShowMission2Popup, DailyWordLastPayoutDayOfYear,
            DailyLandingLastPayoutDayOfYear, AmountOfSuperMysteryBoxesOpened, HasHoverboardsBeenSeen,
            UnlockedHoverboardTypes, CurrentHoverboard, PreviousHoverboard, ShouldRestoreAfterEvent,
            BreadCrumbsShownOnFrontPage, UnreportedGames, UnreportedGamesTimestamp, HistoryOfInapp,
            HasCharacterBeenSeen, NeverAskForRating, LastVersionRated, Country, AmountOfSeasonalEggs,
            HasCollectedFromFriends, AmountOfKeys, HasFirstMBKey, HasFirstSMBKey, LastTopRunResultsDayInWeek,
            PendingTopRunWeekID, PendingTopRunBronzeMedal, PendingTopRunGoldMedal, PendingTopRunSliverMedal,
            LastWeekMedalWasShown, LastPlayDate, HasShownKeysPopup, TasksVersionLastUpdate, SpecialChallengeData,
            CharacterThemesUnlocked, CharacterLastSelectedThemes, CharacterThemesSeen, PendingRewards,
            RemoteNotificationsEnabled, IsFreshInstall, LastEventID, LastTimeAnEventHasBeenTried,
            LastTimeAnEventWasStarted, LastTimeEventPopupHasBeenForcedShown, LastEventItemID,
            DailyInterstitialExpireTime, LastTimeInterstitialWasSeen, LastTimeInterstitialProviderHasChanged,
            HourlyInterstitialExpireTime, NumberOfInterstitialsPerDay, NumberOfInterstitialsPerHour,
            InterstitialProviderListVersion, IsSaveMePopupEnabled, NumberOfRuns, LastCharacterSentToServer,
            LastCharacterThemeSentToServer, LastTimeAVideoForKeysWasSeen, LastTimeAWeeklyFacebookGiftWasCollected,
            LastPurchasedBundle, LastTimeAppWasUpdatedOrInstalled, FirstInstallDate, Stats, HoverboardCustomizationData,
            CollectCoinsDummyData, PlayerName, TaskTutorialCompleted, HasCollectedFirstAwardReward,
            HasCollectedFacebookWeeklyGiftThisWeek, AmountOfMiniMysteryBoxesOpened)
