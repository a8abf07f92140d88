#pragma once

#include "engine/core/Enum.h"

/// The enumerations of `Character`, apart from it so that other headers can name them.
struct CharacterTerms {
    ENGINE_MEMBER_ENUM(OnChangeTrackDirection, Left, Right)
    ENGINE_MEMBER_ENUM(StumbleType, Normal, Bush, Side)
    ENGINE_MEMBER_ENUM(StumbleHorizontalHit, Left, LeftCorner, Center, RightCorner, Right)
    ENGINE_MEMBER_ENUM(StumbleVerticalHit, Upper, Middle, Lower)
    ENGINE_MEMBER_ENUM(CriticalHitType, Train, Barrier, MovingTrain, FallIntoWater, None)
    /// Each is named as the tag of the trigger around such an obstacle.
    ENGINE_MEMBER_ENUM(ObstacleType, JumpHighBarrier, JumpTrain, RollBarrier, JumpBarrier, None)

    /// Where a contact lies: across the obstacle, up the runner, and along the obstacle.
    ENGINE_MEMBER_ENUM(ImpactX, Left, Middle, Right)
    using ImpactY = StumbleVerticalHit;
    ENGINE_MEMBER_ENUM(ImpactZ, Before, Middle, After)
};
