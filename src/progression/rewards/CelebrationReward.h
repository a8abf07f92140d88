#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "progression/characters/Characters.h"
#include "progression/helmets/HelmAbility.h"
#include "progression/helmets/Helmets.h"
#include "progression/upgrades/PropType.h"

/// Where a reward comes from, which decides how it is presented.
ENGINE_ENUM(CelebrationRewardOrigin, Notset, Chest, SuperChest, CharacterUnlock, HelmetUnlock, NewHighScore, Award,
            TopRun, ChestMini)

/// What a reward pays.
ENGINE_ENUM(CelebrationRewardType, _notset, coins, powerup, symbol, trophy, medal, keys, specialHelm, character,
            highscore, topRun)

/// A reward that waits to be shown and paid. The queue and the popup share one record through a `std::shared_ptr`.
struct CelebrationReward {
    /// The fields in order, each followed by a comma.
    std::string ToString() const;
    /// False when a field can't be read. A text with too few fields gives a record that pays nothing.
    [[nodiscard]] bool PopulateFromString(std::string_view rewardAsString);

    CelebrationRewardOrigin origin = CelebrationRewardOrigin::Notset;
    CelebrationRewardType rewardType = CelebrationRewardType::_notset;
    int amount = 0;
    Characters::CharacterType characterType = Characters::CharacterType::clown;
    int characterThemeIndex = 0;
    Helmets::HelmType helmType = Helmets::HelmType::notset;
    HelmAbility helmPower = HelmAbility::None;
    PropType powerupType = PropType::_notset;
    std::int64_t Uid = 0;  ///< 0 until the record is queued.
    int rank = 1;          ///< The place of a ranking prize.
    int score = 0;

    bool operator==(const CelebrationReward&) const = default;

private:
    /// What a stored record starts from, which is not what a new one holds.
    void ResetToDefaultValues();
};

using CelebrationRewardPtr = std::shared_ptr<CelebrationReward>;
