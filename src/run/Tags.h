#pragma once

#include <string_view>

/// The tags by which the runner knows what he has met on the track.
namespace tags {

inline constexpr std::string_view kGround = "Ground";
inline constexpr std::string_view kStation = "Station";
inline constexpr std::string_view kShelter = "Shelter";
inline constexpr std::string_view kUnderpass = "Underpass";

inline constexpr std::string_view kTrain = "HitTrain";
inline constexpr std::string_view kMovingTrain = "HitMovingTrain";
inline constexpr std::string_view kBarrier = "HitBarrier";
inline constexpr std::string_view kWater = "FallIntoWater";

}  // namespace tags
