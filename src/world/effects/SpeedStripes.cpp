/*
 * Fades a set of renderers in and out by driving the colour of one material they share. `Created`
 * prepares that material and the animator, switches everything off and then subscribes to the
 * flight, the helmet, the spring jump and the stage menu. Their events end in `Activate` or
 * `Deactivate`, whose tweens call `SetStrength`, or in `Reset`, which cuts straight to off.
 */
#include "world/effects/SpeedStripes.h"

#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Type.h"
#include "foundation/motion/myTween.h"
#include "run/game/Game.h"
#include "run/powerups/Helmet.h"
#include "run/states/Flypack.h"
#include "run/states/SpringJump.h"

using namespace engine;

ENGINE_COMPONENT(SpeedStripes);

namespace {

constexpr double kFadeTime = 0.5;
constexpr double kPogoFadeTime = 0.1;
constexpr std::string_view kActive = "Active";
constexpr std::string_view kColor = "_MainColor";

bool HighSpeedHelmetIsOn() { return Helmet::Instance()->isActive && Helmet::Instance()->IsHighSpeedHelm(); }

bool SpeedHelmetIsOn() {
    return HighSpeedHelmetIsOn() || (Helmet::Instance()->isActive && Helmet::Instance()->IsSpeedHelm());
}

}  // namespace

void SpeedStripes::Describe(Type<SpeedStripes>& type) {
    type.Field("_fadeInTime", &SpeedStripes::_fadeInTime)
        .Field("_renderes", &SpeedStripes::_renderes)
        .Field("_OriginalMaterial", &SpeedStripes::_originalMaterial);
}

void SpeedStripes::Activate(double time) {
    ShowRenderers(true);
    _animator->SetBool(kActive, true);
    StartRoutine(myTween::To(time, [this](double t) { SetStrength(t); }));
}

void SpeedStripes::Deactivate(double time) {
    _animator->SetBool(kActive, false);
    StartRoutine(myTween::To(time, [this](double t) {
        SetStrength(1 - t);
        // The renderers stay on until the fade is through, or it would not be seen.
        if (t >= 1) ShowRenderers(false);
    }));
}

void SpeedStripes::Reset() {
    _animator->SetBool(kActive, false);
    // A fade left running would set the strength again after this.
    StopAllRoutines();
    SetStrength(0);
    ShowRenderers(false);
}

void SpeedStripes::Created() {
    // A copy, so the fades leave the original material's colour as it was.
    _material = _originalMaterial ? _originalMaterial->Copy() : std::make_shared<Material>(Shader::additive);
    // Read before `Reset` paints the material black, since fades aim for this colour.
    _originalColor = _material->GetColor(kColor);
    _animator = node().Get<Animator>();
    for (const Ref<Renderer>& renderer : _renderes) renderer->setSharedMaterial(_material);
    Reset();
    FollowTheRun();
}

void SpeedStripes::FollowTheRun() {
    // The handlers below hold copies of this lambda, as they outlive the function.
    const auto fadeTo = [this](bool on) { on ? Activate(kFadeTime) : Deactivate(kFadeTime); };
    Flypack& flypack = *Flypack::Instance();
    flypack.OnStart.Subscribe(this, fadeTo);  // Its argument tells whether the flight is a headstart.
    // A helmet still running keeps the stripes on after the flight.
    flypack.OnStop.Subscribe(this, [fadeTo] { fadeTo(SpeedHelmetIsOn()); });
    flypack.OnDeactivateTurboHeadstart.Subscribe(this, [fadeTo] {
        // Here an ordinary speed helmet is not enough to keep them on.
        if (!HighSpeedHelmetIsOn()) fadeTo(false);
    });
    Helmet::Instance()->OnSpeedStart.Subscribe(this, [fadeTo] { fadeTo(true); });
    Helmet::Instance()->OnSpeedEnd.Subscribe(this, [fadeTo] { fadeTo(false); });
    // The jump hides a helmet's stripes, and its end brings them back if the helmet is still on.
    SpringJump::Instance()->OnStart.Subscribe(this, [this] {
        if (SpeedHelmetIsOn()) Deactivate(kPogoFadeTime);
    });
    SpringJump::Instance()->OnStop.Subscribe(this, [this] {
        if (SpeedHelmetIsOn()) Activate(kPogoFadeTime);
    });
    Game::Instance()->OnStageMenuSequence.Subscribe(this, &SpeedStripes::Reset);
}

void SpeedStripes::SetStrength(double strength) { _material->SetColor(kColor, Lerp(kBlack, _originalColor, strength)); }

void SpeedStripes::ShowRenderers(bool shown) {
    for (const Ref<Renderer>& renderer : _renderes) renderer->SetEnabled(shown);
}
