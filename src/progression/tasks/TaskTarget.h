#pragma once

#include "engine/core/Enum.h"

/// A countable thing that the player does. Reporters pass one to `TasksManager::PlayerDidThis`.
ENGINE_ENUM(TaskTarget, none, EarnCoin, SpendCoin, Score, JumpTrain, Jump, Roll, RollLeft, RollCenter, RollRight,
            RollUnderBarriers, JumpBarriers, DieToTrain, Jetpack, SuperShoes, Letters, Magnets, Chestes, BeatFriends,
            DailyQuests, Symbols, DodgeBarriers, CrashBarriers, CrashTrains, Powerups, Headstart, CoinsWithMagnet,
            BuyMysterybox, CollectCoinPouch, TimeDeath, BumpTrain, BumpBush, BumpLightSignal, BumpBarrier, Helmet,
            HelmetExpire, NoCoinsWithoutScore, HaveTrophiesFirstAchievements, DoubleMultiplier, ReachTaskSet, GuardJump,
            HaveUpgrades, HaveHeadStartLarge, HaveDuke, HaveIvy, HaveMime, HaveOtto, HaveNell, PokeFriend, HaveKit,
            HaveMara, HaveUma, HaveFinn, HaveBaron, HaveVega, ChestGrandPrize, TaskSetSingleRun, TaskSet,
            ActivePowerups, LandOnTrainInRow, StayInOneLane, DailyQuestInRow, NoJumpsWithoutScore, NoRollsWithoutScore,
            NoPowerUpsWithoutScore, OneOfEachPowerup, ScoreBooster, BeatOwnHighscore, SkipTask, PickupKeys, SpendKeys,
            CoinsWithJetpack, ScoreWithScorebooster, EarnCoinWithoutTouchingGround, CollectCoinsLeftLane,
            CollectCoinsCenterLane, CollectCoinsRightLane, GetExactlyAmountOfCoins, PickUpPowerJumpers,
            PickUpPowerJumpersSingleRun, CollectCoinsWithPowerJumper, WinDuels, DuelFriends, WinDuelsInARow)
