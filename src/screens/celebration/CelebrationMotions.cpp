/*
 * Adds models to the scene, starts their clips and runs timed changes on them as coroutines. Each
 * motion reads its target's present value at the call, so the target must exist then, and gives
 * Animate a function that sets the value for a share of the time. Fades and colours change evenly,
 * while moves and scalings ease at both ends.
 */
#include "screens/celebration/CelebrationMotions.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "screens/celebration/CelebrationPopupLabelTemplate.h"

using namespace engine;

namespace celebration {
namespace {

/// Gives `apply` the share of the time that has passed, once a frame.
template <class T, class Apply>
Routine Animate(Ref<T> target, double seconds, Apply apply) {
    // The target is tested again after each wait, so `apply` never meets a destroyed one. Share 1
    // is applied before the loop ends: 0.5 seconds at 0.2 a frame give 0.4, 0.8 and 1. `seconds`
    // is a divisor and must be above 0.
    for (double share = 0; target && share < 1;) {
        share = Clamp01(share + Time::delta() / seconds);
        apply(share);
        co_await NextFrame{};
    }
}

// Shares of 0, 0.25, 0.5 and 1 become 0, about 0.15, 0.5 and 1.
double EaseInOut(double share) { return (1 - std::cos(share * kPi)) / 2; }

}  // namespace

Node& AddModel(Node& parent, const Node& original, double scale, Vec3 euler) {
    Node& model = Scene::AddChild(parent, original);
    model.setLocalScale(Vec3{scale});
    model.setLocalEuler(euler);
    return model;
}

Ref<ClipState> PlayClip(Ref<Node> model, std::string_view name) {
    if (!model) return {};
    // The first player that has the clip gets it; later ones are not started.
    for (const Ref<ClipPlayer>& player : model->GetAllInChildren<ClipPlayer>()) {
        if (!player->HasClip(name)) continue;
        player->Play(name);
        return player->State(name);
    }
    return {};
}

Routine AnimateAlpha(Ref<Label> label, double alpha, double seconds) {
    const double start = label->alpha();
    return Animate(label, seconds, [=](double share) { label->setAlpha(Lerp(start, alpha, share)); });
}

Routine AnimateAlpha(Ref<CelebrationPopupLabelTemplate> label, double alpha, double seconds) {
    const double start = label->Alpha();
    return Animate(label, seconds, [=](double share) { label->SetAlpha(Lerp(start, alpha, share)); });
}

Routine AnimateColor(Ref<Renderer> renderer, Color color, double seconds) {
    const Color start = renderer->material()->GetColor(kGlowColor);
    return Animate(renderer, seconds,
                   [=](double share) { renderer->material()->SetColor(kGlowColor, Lerp(start, color, share)); });
}

Routine MoveTo(Ref<Node> node, Vec3 localPosition, double seconds) {
    const Vec3 start = node->localPosition();
    return Animate(node, seconds,
                   [=](double share) { node->setLocalPosition(Lerp(start, localPosition, EaseInOut(share))); });
}

Routine ScaleTo(Ref<Node> node, Vec3 localScale, double seconds) {
    const Vec3 start = node->localScale();
    return Animate(node, seconds,
                   [=](double share) { node->setLocalScale(Lerp(start, localScale, EaseInOut(share))); });
}

Routine TurnBy(Ref<Node> node, Vec3 euler, double seconds) {
    const Quat start = node->localRotation();
    return Animate(node, seconds, [=](double share) {
        // Each frame starts again from the first rotation, or the turns would add up. An angle of
        // 90 goes from 45 through about 76.8 at half time to 90.
        node->setLocalRotation(start);
        node->setRotation(FromEuler(euler * (0.5 + 0.5 * std::sin(share * kPi / 2))) * node->rotation());
    });
}

}  // namespace celebration
