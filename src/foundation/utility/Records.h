#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Enum.h"

namespace engine {
class Texture;
}

/// The resting value of one animated property of a rig.
struct ClipData {
    double startValue = 0;
    /// Of a node below the rig.
    std::string path;
    std::string propertyName;
};

/// A rival in the ranking.
struct Challenger {
    ENGINE_MEMBER_ENUM(ChallengerTypes, topRunPlayer, friend_, debugFriend)

    int Score = 0;
    std::shared_ptr<engine::Texture> ProfilePicture;
    bool IsBothTopRunAndFacebookFriend = false;
    ChallengerTypes ChallengerType = ChallengerTypes::topRunPlayer;
};

struct Constants {
    /// The ranking week of a player who has never been ranked: year, then week.
    static constexpr std::string_view kStartWeekString = "201752";
    static constexpr std::string_view kLeaderBoardsTag = "Highscores";
    static constexpr int kTopIndex = 19;
};
