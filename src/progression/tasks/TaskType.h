#pragma once

#include "engine/core/Enum.h"

/// A kind of task: the key of its template. Numbered independently of `TaskTarget`, whose names it often shares.
ENGINE_ENUM(TaskType, none, EarnCoin, EarnCoinSingleRun, SpendCoin, Score, JumpTrain, JumpTrainSingleRun, Jump,
            JumpSingleRun, Roll, RollSingleRun, RollLeft, RollCenter, RollRight, RollUnderBarriers, JumpBarriers,
            DieToTrain, Jetpack, JetpackSingleRun, SuperShoes, SuperShoesSingleRun, Letters, Magnets, MagnetsSingleRun,
            Chestes, BeatFriends, BeatFriendsSingleRun, DailyQuests, Symbols, DodgeBarriers, CrashBarriers,
            CrashBarriersSingleRun, CrashTrains, BumpTrainSingleRun, Powerups, Headstart, CoinsWithMagnet,
            BuyMysterybox, CollectCoinPouch, TimeDeath, BumpTrain, BumpBush, BumpLightSignal, BumpBarrier,
            ScoreSingleRun, Helmet, HelmetExpire, NoCoinsWithoutScore, DoubleMultiplierSingleRun, ReachTaskSet,
            GuardJump, HaveUpgrades, HaveHeadStartLarge, HaveTrophiesFirstAchievements, HaveDuke, HaveIvy, HaveMime,
            HaveOtto, HaveNell, PokeFriend, HaveKit, HaveMara, HaveUma, HaveFinn, HaveBaron, HaveVega,
            DodgeBarriersSingleRun, HelmetExpireSingleRun, BumpBarrierSingleRun, BumpLightSignalSingleRun,
            ChestGrandPrize, TaskSetSingleRun, ActivePowerups, LandOnTrainInRow, StayInOneLane, DailyQuestInRow,
            NoJumpsWithoutScore, NoRollsWithoutScore, NoPowerUpsWithoutScore, OneOfEachPowerup, ScoreBooster,
            BeatOwnHighscore, GetExactlyAmountOfCoins, CoinsWithJetpack, ScoreWithScorebooster,
            EarnCoinWithoutTouchingGround, SkipTask, PickupKeysSingleRun, PickupKeys, SpendKeys, CollectCoinsLeftLane,
            CollectCoinsCenterLane, CollectCoinsRightLane, PickUpPowerJumpers, PickUpPowerJumpersSingleRun,
            CollectCoinsWithPowerJumper, WinDuels, WinDuelsInARow, DuelFriends)
