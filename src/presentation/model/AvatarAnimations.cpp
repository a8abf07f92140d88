/*
 * Gives a body blinking eyes and randomly chosen idle clips. Start() sets the mode, adds the idles
 * to the ClipPlayer found among the parents, starts the eyes and creates the PlayIdles() routine,
 * which Step() then advances. StopIdleAnimations() drops the routine and takes the idles out of
 * the player again. The blinking needs no routine, as it compares the clock with a scheduled time.
 */
#include "presentation/model/AvatarAnimations.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Type.h"

using namespace engine;

namespace {

constexpr double kUnlockTurnSpeed = 50;  // Degrees a second.

}  // namespace

ENGINE_COMPONENT(AvatarEyeAnimation);
ENGINE_COMPONENT(AvatarAnimations);

void AvatarEyeAnimation::Describe(Type<AvatarEyeAnimation>& type) {
    type.Field("animating", &AvatarEyeAnimation::animating)
        .Field("closedEyes", &AvatarEyeAnimation::closedEyes)
        .Field("blinkTime", &AvatarEyeAnimation::blinkTime)
        .Field("blinkWaitTimeMax", &AvatarEyeAnimation::blinkWaitTimeMax)
        .Field("blinkWaitTimeMin", &AvatarEyeAnimation::blinkWaitTimeMin)
        .Message("ForceBlink", &AvatarEyeAnimation::ForceBlink);
}

void AvatarEyeAnimation::StartAnimatingEyes() {
    ScheduleBlink();
    animating = true;
}

void AvatarEyeAnimation::StopAnimatingEyes() {
    animating = false;
    ShowClosedEyes(false);
}

// Makes the next blink due now; the eyes close in the next Step(), and only while `animating` is
// on.
void AvatarEyeAnimation::ForceBlink() { waitForBlinkEndTime = Time::now(); }

void AvatarEyeAnimation::ChangeMat(const std::shared_ptr<Material>& mat) {
    if (closedEyes) closedEyes->setSharedMaterial(mat);
}

void AvatarEyeAnimation::Step() {
    if (!animating || !closedEyes) return ShowClosedEyes(false);
    if (blinkWaitTimeMax < blinkWaitTimeMin) {
        return Log::Info("AvatarEyeAnimation: You need to make blinkWaitTimeMax larger then or equal blinkWaitTimeMin");
    }
    if (Time::now() < waitForBlinkEndTime) return;
    // With the default 0.1 seconds, a blink due at 13 shows closed eyes until 13.1; the first step
    // from then on opens them and draws the next time.
    const bool blinking = Time::now() < waitForBlinkEndTime + blinkTime;
    ShowClosedEyes(blinking);
    if (!blinking) ScheduleBlink();
}

void AvatarEyeAnimation::ScheduleBlink() {
    waitForBlinkEndTime = Time::now() + Random::Range(blinkWaitTimeMin, blinkWaitTimeMax);
}

void AvatarEyeAnimation::ShowClosedEyes(bool closed) {
    if (closedEyes) closedEyes->SetEnabled(closed);
}

void AvatarAnimations::Describe(Type<AvatarAnimations>& type) {
    type.Field("PlayIdleAnimations", &AvatarAnimations::PlayIdleAnimations)
        .Field("usePopupIdles", &AvatarAnimations::usePopupIdles)
        .Field("useUnlockIdles", &AvatarAnimations::useUnlockIdles)
        .Field("Breath", &AvatarAnimations::Breath)
        .Field("startClip", &AvatarAnimations::startClip)
        .Field("Idles", &AvatarAnimations::Idles)
        .Field("IdlesPopup", &AvatarAnimations::IdlesPopup)
        .Message("StartUnlockAnimations", &AvatarAnimations::StartUnlockAnimations);
}

// Looked up on use, since a model's idles are started and stopped before its first frame.
Ref<ClipPlayer> AvatarAnimations::Target() const { return node().GetInParents<ClipPlayer>(); }

void AvatarAnimations::Started() {
    if (!Target()) return Log::Error("AvatarAnimations: No animation component for avatar animations");
    // An earlier Start() has already set `routine`, and starting again would cut its clip short.
    // Popup wins if both modes are authored.
    if (PlayIdleAnimations && !routine) Start(usePopupIdles, useUnlockIdles && !usePopupIdles);
}

void AvatarAnimations::Step() {
    if (!PlayIdleAnimations || !routine) return;
    routine.Step();
    if (!useUnlockIdles) return;
    Node& rig = Target()->node();
    // At 0.02 seconds a frame this adds 1 degree. StopIdleAnimations() does not turn the rig back.
    rig.setLocalRotation(rig.localRotation() * AngleAxis(kUnlockTurnSpeed * Time::delta(), kUp));
}

void AvatarAnimations::Start(bool popup, bool unlock) {
    if (!Target()) return;
    PlayIdleAnimations = true;
    // The flags must be set before currentIdles() is read below, since it picks its list by
    // `usePopupIdles`.
    usePopupIdles = popup;
    useUnlockIdles = unlock;
    for (const Clip& idle : currentIdles()) Target()->AddClip(idle);
    const Ref<AvatarEyeAnimation> eyes = node().Get<AvatarEyeAnimation>();
    if (eyes && !eyes->IsAnimating()) eyes->StartAnimatingEyes();
    routine = PlayIdles();
    // Runs up to the first wait, so the first clip plays in this call and not a frame later.
    routine.Step();
}

void AvatarAnimations::StopIdleAnimations() {
    PlayIdleAnimations = false;
    routine = {};
    if (const Ref<AvatarEyeAnimation> eyes = node().Get<AvatarEyeAnimation>()) eyes->StopAnimatingEyes();
    if (!Target()) return;
    Target()->AddClip(Breath);
    // `usePopupIdles` still has its value from Start(), so this is the list that was added there.
    for (const Clip& idle : currentIdles()) {
        if (idle) Target()->RemoveClip(idle->name());
    }
}

Routine AvatarAnimations::PlayIdles() {
    const bool breathes = !usePopupIdles && !useUnlockIdles;
    std::vector<Clip> choices = currentIdles();
    // PlayThrough() reads the clip's name and length, so empty entries must not be drawn.
    std::erase(choices, nullptr);

    if (breathes && startClip) {
        Target()->AddClip(startClip);
        co_await PlayThrough(startClip);
    }
    while (true) {
        // The plain mode goes start clip, breath, idle, breath, idle. With no idles it ends after
        // one breath.
        if (breathes && Breath) co_await PlayThrough(Breath);
        if (choices.empty()) break;
        co_await PlayThrough(choices[Random::Range(0, static_cast<int>(choices.size()))]);
    }
}

/// The breath stands in for a clip that the player lacks. Even a clip of no length takes a frame.
Routine AvatarAnimations::PlayThrough(Clip clip) {
    ClipPlayer& player = *Target();
    player.AddClip(Breath);
    player.Play(player.HasClip(clip->name()) || !Breath ? clip->name() : Breath->name());
    double nextTime = clip->length();
    do {
        // At 0.02 seconds a frame, a clip of 0.05 takes three frames: 0.03, 0.01 and then -0.01
        // are left.
        nextTime -= Time::delta();
        co_await NextFrame{};
    } while (nextTime > 0);
}
