#pragma once

#include "engine/core/Enum.h"

/// Every power-up, consumable and shop item.
ENGINE_ENUM(PropType, _notset, helmet, headstart500, headstart2000, chest, superchest, flypack, supershoes, coinmagnet,
            letters, doubleMultiplier, skiptask1, skiptask2, skiptask3, doubleCoins, scorebooster, easteregg, gem,
            springJump, headstartShort, headstartLong, headstart, turboHeadstart1, turboHeadstart2, mysteryPowerup,
            doubleCoinsMysteryPowerup, doubleJump, plusMultiplier, characterLetter)
