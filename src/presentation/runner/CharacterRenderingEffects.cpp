/*
 * Runs the particles around the runner: jetpack and pogo stick exhaust, puffs at his feet on a
 * double jump, snow and stars. Created picks the snow system and records starting values, and
 * Initialize then ties the clouds and thrusters to the model's nodes. Step moves the snow and
 * stars along with the runner, while the exhausts and puffs are switched by calls from outside and
 * finish in short tweens.
 */
#include "presentation/runner/CharacterRenderingEffects.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Type.h"
#include "foundation/motion/myTween.h"
#include "foundation/options/DeviceInfo.h"
#include "presentation/model/CharacterModel.h"
#include "run/character/Character.h"
#include "run/character/CharacterCamera.h"
#include "run/game/Game.h"
#include "run/powerups/Helmet.h"
#include "world/effects/ParticleFollow.h"

using namespace engine;

namespace {

constexpr double kExhaustFadeTime = 0.15;
/// Per frame, as shares of the camera's speed.
constexpr Vec3 kFlypackDrift{0, -0.05, 0.02};
constexpr Vec3 kSpringJumpDrift{0, -0.01, 0.02};

// Nothing is checked here, so each thruster needs a ClipPlayer with a clip of this name.
ClipState& PuffOf(const Renderer& thruster) { return *thruster.node().Get<ClipPlayer>()->State("POOF"); }

// The parent is set first because the position and angles are relative to the foot. The puff's
// state is kept enabled at full weight so that setting its time is enough to pose it, while the
// renderer stays off until a double jump.
void AttachThruster(Renderer& thruster, Ref<Node> foot, Vec3 position, Vec3 euler) {
    thruster.node().SetParent(foot);
    thruster.node().setLocalPosition(position);
    thruster.node().setLocalEuler(euler);
    thruster.SetEnabled(false);
    PuffOf(thruster).enabled = true;
    PuffOf(thruster).weight = 1;
}

}  // namespace

ENGINE_COMPONENT(CharacterRenderingEffects);

void CharacterRenderingEffects::Describe(Type<CharacterRenderingEffects>& type) {
    using Self = CharacterRenderingEffects;
    type.Field("flypackParticles", &Self::flypackParticles)
        .Field("flypackParticleCloudL", &Self::flypackParticleCloudL)
        .Field("flypackParticleCloudR", &Self::flypackParticleCloudR)
        .Field("springJumpParticles", &Self::springJumpParticles)
        .Field("springJumpParticleCloud", &Self::springJumpParticleCloud)
        .Field("leftJumpThruster", &Self::leftJumpThruster)
        .Field("rightJumpThruster", &Self::rightJumpThruster)
        .Field("thrusterPlayTime", &Self::thrusterPlayTime)
        .Field("_showSnow", &Self::_showSnow)
        .Field("_snow", &Self::_snow)
        .Field("_snowLow", &Self::_snowLow)
        .Field("_zOffset", &Self::_zOffset)
        .Field("_showStars", &Self::_showStars)
        .Field("_stars", &Self::_stars)
        .Message("PlayDoubleJumpThruster", &Self::PlayDoubleJumpThruster);
}

void CharacterRenderingEffects::Created() {
    using Level = DeviceInfo::PerformanceLevel;
    const Level level = DeviceInfo::Instance().performanceLevel;
    const bool fullSnow = _showSnow && level == Level::High;
    _snow->node().SetActive(fullSnow);
    _snowLow->node().SetActive(_showSnow && level == Level::Low);
    // At a level that is neither High nor Low both snow nodes are off, yet this still points at
    // the low one, so the later calls have a system to work on.
    _currentSnow = fullSnow ? _snow : _snowLow;
    _originalEmissionRate = _currentSnow->emissionRate;

    _stars->SetActive(_showStars);
    _starsOriginalPosition = _stars->position();
}

void CharacterRenderingEffects::Initialize(const CharacterModel& characterModel) {
    Game::Instance()->OnStageMenuSequence.Subscribe(this, &CharacterRenderingEffects::DeactivateSnow);
    Game::Instance()->OnIntroRun.Subscribe(this, &CharacterRenderingEffects::ActivateSnow);
    flypackParticleCloudL->Target = characterModel.flypackCloudPositionL;
    flypackParticleCloudR->Target = characterModel.flypackCloudPositionR;
    springJumpParticleCloud->Target = characterModel.springjumpCloudPosition;
    SetupDoubleJumpThrusters(characterModel.leftFoot, characterModel.rightFoot);
    SetupSnow();
}

// The right foot mirrors the left: the offsets change sign, 90 degrees becomes 270, and 35 becomes
// 325, which is 360 - 35.
void CharacterRenderingEffects::SetupDoubleJumpThrusters(Ref<Node> leftFoot, Ref<Node> rightFoot) {
    AttachThruster(*leftJumpThruster, leftFoot, {0, 0.25, -0.8}, {0, 90, 35});
    AttachThruster(*rightJumpThruster, rightFoot, {0, -0.25, 0.8}, {0, 270, 325});
}

// Needs the system chosen in Created, so Initialize must come after it.
void CharacterRenderingEffects::SetupSnow() { _snowOriginalPosition = _currentSnow->node().position(); }

void CharacterRenderingEffects::ActivateSnow() {
    _currentSnow->Play();
    _snowActive = true;
}

void CharacterRenderingEffects::DeactivateSnow() {
    _snowActive = false;
    _currentSnow->Stop();
}

void CharacterRenderingEffects::Step() {
    const Character& runner = *Character::Instance();
    if (_snowActive) {
        // Only z follows him: at z 100 with an offset of 20 the snow sits at 120, and his sideways
        // moves and jumps do not shift it.
        _currentSnow->node().setPosition({_snowOriginalPosition.x, _snowOriginalPosition.y, runner.z + _zOffset});
        // A rate of zero stops new flakes in a shelter, and the recorded rate returns once he is
        // out.
        _currentSnow->emissionRate = runner.IsInsideShelter() ? 0 : _originalEmissionRate;
    }
    if (_showStars) _stars->setPosition(_starsOriginalPosition + kForward * runner.z);
}

void CharacterRenderingEffects::SetRightAndLeftParticlesActive(bool active) {
    SetExhaust(active, flypackParticles, kFlypackDrift, {flypackParticleCloudL, flypackParticleCloudR});
}

void CharacterRenderingEffects::SetSpringJumpParticlesActive(bool active) {
    SetExhaust(active, springJumpParticles, kSpringJumpDrift, {springJumpParticleCloud});
}

// Turning on acts at once. Turning off stops the clouds from following but leaves their nodes
// active, and the exhaust drifts away before it is hidden.
void CharacterRenderingEffects::SetExhaust(bool active, Ref<Node> exhaust, Vec3 drift,
                                           std::initializer_list<Ref<ParticleFollow>> clouds) {
    if (active) exhaust->SetActive(true);
    for (const Ref<ParticleFollow>& cloud : clouds) {
        if (active) cloud->node().SetActive(true);
        cloud->SetEnabled(active);
    }
    if (active) return;
    // The tween outlives this call, so the node and drift are captured by value. At camera speed
    // 100 and t 0.5, the flypack's drift moves the exhaust by -2.5 in y and 1 in z that frame.
    StartRoutine(myTween::To(kExhaustFadeTime, [exhaust, drift](double t) {
        if (t == 1) return exhaust->SetActive(false);
        exhaust->setPosition(exhaust->position() + drift * (CharacterCamera::Instance()->speed * t));
    }));
}

// Does nothing while a helmet is active. Otherwise the tween's t, from 0 to 1, serves directly as
// the puff's normalised time, and reaching 1 hides both thrusters again.
void CharacterRenderingEffects::PlayDoubleJumpThruster() {
    if (Helmet::Instance()->isActive) return;
    StartRoutine(myTween::To(thrusterPlayTime, [this](double t) {
        for (const Ref<Renderer>& thruster : {leftJumpThruster, rightJumpThruster}) {
            PuffOf(*thruster).setNormalizedTime(t);
            thruster->SetEnabled(t < 1);
        }
    }));
}
