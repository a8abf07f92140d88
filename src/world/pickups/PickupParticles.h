#pragma once

#include "engine/core/KeyedCurve.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "presentation/sound/AudioClipInfo.h"

class IPickup;

/// The sound and the flash on the runner when he takes something.
class PickupParticles final : public engine::Component {
public:
    struct EffectDetails {
        static void Describe(engine::Type<EffectDetails>& type);

        engine::Ref<engine::Node> target;
        double duration = 0.05;
        engine::KeyedCurve scaleCurve;
    };

    /// Where the coin flash belongs on the runner.
    static constexpr engine::Vec3 coinEfxOffset{0, 0, 1.2};

    static void Describe(engine::Type<PickupParticles>& type);

    /// The sound climbs a semitone with each coin of an arc, and along `compressCurve` in a flight.
    void PickedupCoin(const IPickup& coin);
    void PickedupPowerUp();
    /// The power-up flash without its sound.
    void PickedupDefaultPowerUp();
    void OnFlypackStop() { flyCount = 0; }

    engine::Ref<engine::Node> CoinEFX;
    engine::Ref<engine::Node> PowerUpEFX;
    AudioClipInfo CoinPickup;
    AudioClipInfo PowerUpPickup;
    /// Octaves above the base pitch, by the share of 48 coins taken in this flight.
    engine::KeyedCurve compressCurve;
    EffectDetails coinEffect;
    EffectDetails powerupEffect;

private:
    void Started() override;
    double NextCoinOctaves(double height);
    static engine::Routine Flash(EffectDetails effect);

    int coinStairway = 0;
    int flyCount = 0;
};
