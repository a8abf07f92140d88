#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

ENGINE_ENUM(LoopType, flypack, magnet, revive, unlock, start, chestopen, chestshow, ingame, none);

/// A player of one loop or jingle, which the sound manager selects by its `LoopType`.
class SoundLoop : public engine::Component {
public:
    virtual void Play() = 0;
    virtual void Stop() = 0;
};
