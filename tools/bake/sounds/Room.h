#pragma once

#include "bake/sounds/Signal.h"

namespace bake::sounds {

/// By this many seconds the room has fallen silent.
inline constexpr double kRoomTail = 1.5;

/// Adds to `mix` what a small, soft-walled hall gives back of `sent`, which is as long as the mix.
void AddRoom(const Signal& sent, Stereo& mix);

}  // namespace bake::sounds
