/*
 * Shows flames and a puff of smoke when the runner jumps with an active helmet. `Initialize` hides
 * the flames, detaches the smoke and subscribes to the jump; each jump then starts tweens that
 * pose the flame clips and move the smoke.
 */
#include "run/powerups/helmetThruster.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Type.h"
#include "foundation/motion/myTween.h"
#include "run/character/Character.h"
#include "run/powerups/Helmet.h"

using namespace engine;

namespace {

constexpr Vec3 kSmokeTurn{270, 0, 0};
constexpr double kSmokeDriftSpeed = 20;

}  // namespace

ENGINE_COMPONENT(helmetThruster);

void helmetThruster::Describe(Type<helmetThruster>& type) {
    type.Field("_renderes", &helmetThruster::_renderes)
        .Field("_clip", &helmetThruster::_clip)
        .Field("_particles", &helmetThruster::_particles)
        .Field("thrusterPlayTime", &helmetThruster::thrusterPlayTime)
        .Field("_jumpStyle", &helmetThruster::_jumpStyle)
        .Message("PlayDoubleJumpThruster", &helmetThruster::PlayDoubleJumpThruster);
}

void helmetThruster::Initialize() {
    PoseFlames(0);
    ShowFlames(false);
    // Without a parent the smoke no longer moves with the helmet, so `PuffSmoke` can let it fall
    // behind. It also no longer goes with the model, hence `Destroyed`.
    if (_particles) _particles->node().SetParent(nullptr);
    Character::Instance()->OnJump.Subscribe(this, &helmetThruster::PlayDoubleJumpThruster);
}

void helmetThruster::Destroyed() {
    // Smoke that still has a parent was never detached, and is left to that parent.
    if (_particles && !_particles->node().parent()) _particles->node().Destroy();
}

void helmetThruster::PlayDoubleJumpThruster() {
    if (!Helmet::Instance()->isActive) return;
    StartRoutine(myTween::To(thrusterPlayTime, [this](double t) {
        PoseFlames(t);
        // The last step, at `t` = 1, hides the flames again.
        ShowFlames(t < 1);
    }));
    if (_particles) PuffSmoke();
}

void helmetThruster::ShowFlames(bool shown) {
    for (const Ref<Renderer>& flame : _renderes) flame->SetEnabled(shown);
}

void helmetThruster::PoseFlames(double t) {
    for (const Ref<Renderer>& flame : _renderes) {
        const Ref<ClipState> state = flame->node().Get<ClipPlayer>()->State(_clip->name());
        // The clip is not played but posed: enabled at full weight, with its time set from the
        // tween.
        state->enabled = true;
        state->weight = 1;
        state->setNormalizedTime(t);
    }
}

void helmetThruster::PuffSmoke() {
    Node& smoke = _particles->node();
    smoke.setLocalEuler(kSmokeTurn);
    StartRoutine(myTween::To(thrusterPlayTime, [this, from = node().position()](double t) {
        // With a play time of 0.5 the smoke ends 0.5 * 20 = 10 behind the helmet, while x and y
        // stay where the jump began.
        const double behind = t * thrusterPlayTime * kSmokeDriftSpeed;
        _particles->node().setPosition({from.x, from.y, node().position().z - behind});
    }));
    _particles->Play();
}
