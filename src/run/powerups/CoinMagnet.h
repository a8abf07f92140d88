#pragma once

#include "presentation/sound/AudioClipInfo.h"
#include "run/powerups/CharacterAttachment.h"

class Character;
class Coin;

/// Draws the coins of all lanes, at the runner's height, to the magnet in his hand.
class CoinMagnet final : public CharacterAttachment {
public:
    static void Describe(engine::Type<CoinMagnet>& type);
    static engine::Ref<CoinMagnet> Instance();

    engine::Routine RunEffect() override;
    void Reset() override { Resume(); }
    bool IsActive() const { return isActive; }

private:
    void Created() override;
    void Switch(bool on);
    void CoinTriggerHit(engine::Collider& collider);
    engine::Routine Pull(engine::Ref<Coin> coin);

    /// At the starting speed.
    double pullSpeed = 150;
    AudioClipInfo powerDownSound;

    engine::Ref<Character> character;
    bool isActive = false;
};
