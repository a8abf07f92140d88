/*
 * Drives a glider helmet's two wing clips from events. In a run, hang time or a switch to this
 * helmet opens the wings and a landing closes them, with `_open` preventing repeats. In a menu,
 * the preview factory's events play the clips directly. `Created` has to find the clip player
 * first, since playback does nothing without one.
 */
#include "presentation/helmets/GliderAnimation.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Type.h"
#include "presentation/helmets/HelmetModelPreviewFactory.h"
#include "run/character/Character.h"
#include "run/powerups/Helmet.h"

using namespace engine;

ENGINE_COMPONENT(GliderAnimation);

void GliderAnimation::Describe(Type<GliderAnimation>& type) {
    type.Field("_openClip", &GliderAnimation::_openClip).Field("_closeClip", &GliderAnimation::_closeClip);
}

void GliderAnimation::Created() {
    _animation = node().Get<ClipPlayer>();
    if (!_animation) return;
    _animation->AddClip(_openClip);
    _animation->AddClip(_closeClip);
    // The wings rest folded: held at the end of the closing clip, which is at most a second long.
    ClipState& closed = *_animation->State(_closeClip->name());
    closed.enabled = true;
    closed.weight = 1;
    closed.time = 1;
    // Speed 0 freezes the pose, and `PlayFromStart` sets the speed back to 1 before the clip is
    // needed.
    closed.speed = 0;
}

void GliderAnimation::AddEvents() {
    Character::Instance()->OnHangtime.Subscribe(this, &GliderAnimation::HandleOnHangtime);
    Character::Instance()->OnLanding.Subscribe(this, &GliderAnimation::HandleOnLanding);
    Helmet::Instance()->OnSwitchToHelmet.Subscribe(this, &GliderAnimation::HandleOnSwitchToHelmet);
}

void GliderAnimation::AddEvents(HelmetModelPreviewFactory& factory) {
    factory.OnOpenGlider.Subscribe(this, &GliderAnimation::HandleOnOpenMenu);
    factory.OnCloseGlider.Subscribe(this, &GliderAnimation::HandleOnCloseMenu);
}

void GliderAnimation::RemoveEventHandling() {
    Character::Instance()->OnHangtime.UnsubscribeAll(this);
    Character::Instance()->OnLanding.UnsubscribeAll(this);
}

void GliderAnimation::HandleOnHangtime() {
    // A switch of helmet arrives here too, so the ground check keeps the wings folded when the
    // runner changes helmets while standing on the track.
    if (_open || Character::Instance()->IsGrounded.Value()) return;
    _open = true;
    PlayFromStart(*_openClip);
}

void GliderAnimation::HandleOnClose() {
    // A landing with folded wings plays nothing. The menu's close event bypasses this test,
    // because opening in the menu doesn't set `_open`.
    if (_open) HandleOnCloseMenu();
}

void GliderAnimation::HandleOnCloseMenu() {
    _open = false;
    PlayFromStart(*_closeClip);
}

void GliderAnimation::PlayFromStart(const AnimationClip& clip) {
    if (!_animation) return;
    // Without this the closing clip would stay frozen at the speed of 0 that `Created` gave it.
    _animation->State(clip.name())->speed = 1;
    _animation->Play(clip.name());
}
