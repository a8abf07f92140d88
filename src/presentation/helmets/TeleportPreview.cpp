/*
 * Hides a menu character in a squeeze and brings it back with a warp clip played backwards.
 * Vanish() paints the character, its helmet and its modules with the effect material and notes
 * each one's own material in `painted`; Squeeze() then shrinks and hides them. Reappear() gives
 * back the scale, and Reset() at its end restores visibility and materials. Both run on the one
 * `tween`, so each stops what was running before it starts.
 */
#include "presentation/helmets/TeleportPreview.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "foundation/motion/myTween.h"
#include "presentation/model/CharacterModel.h"
#include "presentation/model/Mounting.h"

using namespace engine;

namespace {

constexpr double kWarpScale = 0.07;
constexpr double kWarpSpeed = -1.8;

}  // namespace

void TeleportPreview::SetSubject(Ref<CharacterModel> model) {
    // The old subject must get its scale and materials back before `subject` and `intialScale` are
    // overwritten.
    Reset();
    if (telehelmWarp) telehelmWarp->SetActive(false);
    subject = model;
    intialScale = model->node().localScale();
}

void TeleportPreview::Vanish(double duration, const std::shared_ptr<Material>& material) {
    if (!subject) return;
    teleportFxActive = true;
    Paint(subject->currentRender, material);
    if (subject->currentHelmet) Paint(subject->currentHelmet->Get<Renderer>(), material);
    for (const Ref<Renderer>& module : subject->currentModuleHelmModelsRenderes) Paint(module, material);
    tween.Stop();
    tween = host.StartRoutine(myTween::To(duration, [this](double t) { Squeeze(t); }));
}

void TeleportPreview::Paint(Ref<Renderer> renderer, const std::shared_ptr<Material>& material) {
    // A renderer that already wears the effect material is skipped, so a second Vanish() does not
    // note that material as its own.
    if (!renderer || renderer->sharedMaterial() == material) return;
    painted.push_back({renderer, renderer->sharedMaterial()});
    renderer->setSharedMaterial(material);
}

void TeleportPreview::Squeeze(double t) {
    if (!subject) return;
    // Halfway, at t = 0.5, the factors are 0.75, 1.25 and 0.5: narrower, taller and flatter.
    subject->node().setLocalScale(t < 1 ? intialScale * Vec3{1 - t / 2, 1 + t / 2, 1 - t} : kZero);
    if (t == 1) SetShown(false);
}

void TeleportPreview::Reappear(double duration, const Node& warpTemplate) {
    if (!subject) return;
    tween.Stop();
    subject->node().setLocalScale(intialScale);
    if (duration > 0) PlayWarp(warpTemplate);
    tween = host.StartRoutine(myTween::To(duration, [this](double t) {
        if (t == 1) Reset();
    }));
}

void TeleportPreview::PlayWarp(const Node& warpTemplate) {
    if (!telehelmWarp) {
        telehelmWarp = Mount(warpTemplate, {}, kWarpScale);
        MoveToMenuLayer(*telehelmWarp);
    }
    telehelmWarp->SetActive(true);
    telehelmWarp->setPosition(subject->hip->position());
    ClipState& warp = *telehelmWarp->GetInChildren<ClipPlayer>()->State("telehelmWarp");
    // Starts at the clip's end and runs back at 1.8 times normal speed, so a clip of 1.8 seconds
    // is over in 1.
    warp.setNormalizedTime(1);
    warp.weight = 1;
    warp.speed = kWarpSpeed;
    warp.enabled = true;
    // The warp is not under the model, so it would not go with it.
    host.StartRoutine(myTween::To(warp.length(), [this](double t) {
        if (t == 1 || !subject || !subject->node().activeInHierarchy()) telehelmWarp->SetActive(false);
    }));
}

void TeleportPreview::Reset() {
    tween.Stop();
    if (std::exchange(teleportFxActive, false) && subject) {
        // SetShown() walks `painted`, so this must come before the list is emptied below.
        SetShown(true);
        subject->node().setLocalScale(intialScale);
    }
    for (const Painted& entry : std::exchange(painted, {})) {
        if (entry.renderer) entry.renderer->setSharedMaterial(entry.ownMaterial);
    }
}

void TeleportPreview::SetShown(bool shown) {
    for (const Painted& entry : painted) {
        if (entry.renderer) entry.renderer->SetEnabled(shown);
    }
    if (subject->currentHelmet) subject->currentHelmet->SetActive(shown);
}
