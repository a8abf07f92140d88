#pragma once

#include "presentation/sound/AudioClipInfo.h"
#include "run/powerups/CharacterAttachment.h"

class Character;
class CoinPull;

/// Draws the coins of all lanes, at the runner's height, to the magnet in his hand.
class CoinMagnet final : public CharacterAttachment {
public:
    static void Describe(engine::Type<CoinMagnet>& type);
    static engine::Ref<CoinMagnet> Instance();

    engine::Routine RunEffect() override;
    bool IsActive() const { return isActive; }

private:
    void Created() override;
    void Switch(bool on);
    engine::Vec3 MagnetPosition() const;
    void CoinTriggerHit(engine::Collider& collider);
    engine::Routine Pull(CoinPull pull);

    /// At the starting speed.
    double pullSpeed = 150;
    AudioClipInfo powerDownSound;

    engine::Ref<Character> character;
    bool isActive = false;
};
