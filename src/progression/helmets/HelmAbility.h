#pragma once

#include "engine/core/Enum.h"

/// What a helmet, or one of its themes, lets the runner do.
ENGINE_ENUM(HelmAbility, None, Jumper, Lowrider, HighSpeed, Speed, DoubleJump, Glider, Teleport, Vanity)
