#pragma once

#include "engine/audio/AudioSource.h"
#include "presentation/sound/SoundLoop.h"

/// A player with one clip on an audio source of its own.
class SoundPlayer : public SoundLoop {
public:
    void Stop() override;

protected:
    explicit SoundPlayer(double volume) : volume(volume) {}

    void Created() override;

    std::shared_ptr<engine::AudioClip> clip;
    double volume;
    engine::Ref<engine::AudioSource> source;
};

/// Sounds for as long as a power-up lasts, at a new pitch each time.
class PowerupLoop : public SoundPlayer {
public:
    PowerupLoop() : SoundPlayer(0.4) {}

    void Play() override;

protected:
    double minPitch = 0.8;
    double maxPitch = 1.1;
};

/// Plays once, while the music makes way for it.
class Jingle : public SoundPlayer {
public:
    void Play() override;

protected:
    Jingle(double pauseTime, double fadeUpTime) : SoundPlayer(1), pauseTime(pauseTime), fadeUpTime(fadeUpTime) {}

    double pauseTime;
    double fadeUpTime;
};

class FlybackLoop final : public PowerupLoop {
public:
    static void Describe(engine::Type<FlybackLoop>& type);
};

class MagnetLoop final : public PowerupLoop {
public:
    static void Describe(engine::Type<MagnetLoop>& type);
};

class ReviveLoop final : public Jingle {
public:
    static void Describe(engine::Type<ReviveLoop>& type);
    ReviveLoop() : Jingle(1, 2) {}
};

class StartSound final : public Jingle {
public:
    static void Describe(engine::Type<StartSound>& type);
    StartSound() : Jingle(1, 2) {}
};

class UnlockSound final : public Jingle {
public:
    static void Describe(engine::Type<UnlockSound>& type);
    UnlockSound() : Jingle(3, 4) {}
};

class ChestOpenSound final : public Jingle {
public:
    static void Describe(engine::Type<ChestOpenSound>& type);
    ChestOpenSound() : Jingle(3, 4) {}
};

class ChestShowSound final : public Jingle {
public:
    static void Describe(engine::Type<ChestShowSound>& type);
    ChestShowSound() : Jingle(3, 4) {}
};
