/*
 * Answers each taken pickup with a clip and a short flash. A coin's height chooses its pitch: a
 * curve in high flight, a rising ladder on an arc, or the base pitch at rest. Two counters carry
 * the position on the curve and the ladder from coin to coin, and a coin of one sort resets the
 * other's counter.
 */
#include "world/pickups/PickupParticles.h"

#include <algorithm>
#include <array>

#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Type.h"
#include "foundation/motion/myTween.h"
#include "presentation/sound/SoundManager.h"
#include "run/states/Flypack.h"
#include "world/pickups/IPickup.h"

using namespace engine;

namespace {

constexpr double kFlightHeight = 80;
constexpr double kCoinsOfFlightCurve = 48;
constexpr int kTopOfLadder = 16;
constexpr double kSemitonesPerOctave = 12;

/// Whether a coin at this height lies on the ground, a platform or a roof, and not on an arc.
bool IsResting(double height) {
    // Each pair is a height and its tolerance: with 10 and 0.05, a coin at 10.03 rests and one at
    // 10.06 doesn't.
    constexpr std::array<std::pair<double, double>, 4> kSurfaces{{{8.8, 0.005}, {10, 0.05}, {29, 0.05}, {35, 0.05}}};
    const auto liesOn = [height](auto surface) { return std::abs(height - surface.first) < surface.second; };
    return height < 0.1 || std::ranges::any_of(kSurfaces, liesOn);
}

}  // namespace

ENGINE_COMPONENT(PickupParticles);

void PickupParticles::EffectDetails::Describe(Type<EffectDetails>& type) {
    type.Field("target", &EffectDetails::target)
        .Field("duration", &EffectDetails::duration)
        .Field("scaleCurve", &EffectDetails::scaleCurve);
}

void PickupParticles::Describe(Type<PickupParticles>& type) {
    type.Field("CoinEFX", &PickupParticles::CoinEFX)
        .Field("PowerUpEFX", &PickupParticles::PowerUpEFX)
        .Field("CoinPickup", &PickupParticles::CoinPickup)
        .Field("PowerUpPickup", &PickupParticles::PowerUpPickup)
        .Field("compressCurve", &PickupParticles::compressCurve)
        .Field("coinEffect", &PickupParticles::coinEffect)
        .Field("powerupEffect", &PickupParticles::powerupEffect);
}

void PickupParticles::Started() { Flypack::Instance()->OnStop.Subscribe(this, &PickupParticles::OnFlypackStop); }

void PickupParticles::PickedupCoin(const IPickup& coin) {
    // Equal bounds leave no spread of pitch. Octaves become a frequency ratio as a power of two,
    // so four semitones, a third of an octave, give about 1.26.
    CoinPickup.minPitch = CoinPickup.maxPitch = std::exp2(NextCoinOctaves(coin.node().position().y));
    SoundManager::Instance()->PlayAudioClip(CoinPickup);
    StartRoutine(Flash(coinEffect));
}

double PickupParticles::NextCoinOctaves(double height) {
    if (height > kFlightHeight) {
        coinStairway = 0;
        // The count rises after use, so the first coin reads the curve at 0 and the 25th at 24/48,
        // or 0.5. It isn't capped, so a long flight reads beyond 1.
        return compressCurve.Evaluate(flyCount++ / kCoinsOfFlightCurve);
    }
    flyCount = 0;
    // The first coin of an arc already sounds one semitone up. From the sixteenth on the pitch
    // holds at 16/12 octaves, about 2.5 times the base, until a resting or high coin resets it.
    coinStairway = IsResting(height) ? 0 : std::min(coinStairway + 1, kTopOfLadder);
    return coinStairway / kSemitonesPerOctave;
}

void PickupParticles::PickedupPowerUp() {
    SoundManager::Instance()->PlayAudioClip(PowerUpPickup);
    PickedupDefaultPowerUp();
}

void PickupParticles::PickedupDefaultPowerUp() { StartRoutine(Flash(powerupEffect)); }

// The effect is taken by value because the routine outlives the call; the lambda's reference
// points at this copy, which lasts across the wait.
Routine PickupParticles::Flash(EffectDetails effect) {
    const Ref<Renderer> renderer = effect.target->Get<Renderer>();
    // The random turn is added to the rotation left by the previous flash.
    effect.target->setLocalRotation(effect.target->localRotation() * AngleAxis(Random::Range(0.0, 360.0), kForward));
    co_await myTween::To(effect.duration, [&effect, renderer](double t) {
        renderer->SetEnabled(true);
        renderer->sharedMaterial()->SetColor("_MainColor", Lerp(kWhite, kBlack, t));
        effect.target->setLocalScale(Vec3{effect.scaleCurve.Evaluate(t)});
    });
    renderer->SetEnabled(false);
}
