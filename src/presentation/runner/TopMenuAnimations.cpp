/*
 * Plays random paired scenes in the menu, one clip on the runner and one on a prop, until told to
 * stop. Starting lends the clips to both players and steps a routine, which the component then
 * steps on each frame. When isPlay is cleared, the routine finishes by removing the clips and
 * disabling the component.
 */
#include "presentation/runner/TopMenuAnimations.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Type.h"
#include "presentation/runner/CharacterRendering.h"

using namespace engine;

ENGINE_COMPONENT(TopMenuAnimations);

void TopMenuAnimations::Describe(Type<TopMenuAnimations>& type) {
    type.Field("idelRummages", &TopMenuAnimations::idelRummages)
        .Field("targetIdle", &TopMenuAnimations::targetIdle)
        .Field("Target", &TopMenuAnimations::Target)
        .Field("Self", &TopMenuAnimations::Self);
}

void TopMenuAnimations::Started() {
    // Logged only; pairCount leaves the surplus runner clips out of the draw.
    if (targetIdle.size() < idelRummages.size()) Log::Error("There is not enough clip in TargetIdle!");
}

void TopMenuAnimations::StartPlayIdleRummagesAnimation() {
    SetEnabled(true);
    if (!Target) Target = node().GetInChildren<ClipPlayer>();
    if (!Self) Self = CharacterRendering::Instance()->characterAnimation;
    for (int i = 0; i < pairCount(); ++i) {
        Self->AddClip(idelRummages[i]);
        Target->AddClip(targetIdle[i]);
    }
    // With no pairs the loop is skipped, as there would be nothing to draw from.
    isPlay = pairCount() > 0;
    animationRoutine = Play();
    animationRoutine.Step();
}

Routine TopMenuAnimations::Play() {
    Clip selectClip;
    while (isPlay) {
        selectClip = idelRummages[Random::Range(0, pairCount())];
        Self->Play(selectClip->name());
        // The partner is found by the position of the runner's clip; for a clip listed twice, that
        // is the first position.
        Target->Play(targetIdle[std::ranges::find(idelRummages, selectClip) - idelRummages.begin()]->name());
        double animationTime = selectClip->length();
        do {
            animationTime -= Time::delta();
            co_await NextFrame{};
        } while (isPlay && animationTime > 0);
    }
    // A prop whose clip is named like the runner's is left in its last pose.
    if (selectClip && Target->HasClip(selectClip->name())) Target->State(selectClip->name())->setNormalizedTime(1);
    // Keeps the clips for one more frame, so that the pose set above can still be applied.
    co_await NextFrame{};
    Clear();
    SetEnabled(false);
}

void TopMenuAnimations::Clear() {
    for (int i = 0; i < pairCount(); ++i) {
        Self->RemoveClip(idelRummages[i]->name());
        Target->RemoveClip(targetIdle[i]->name());
    }
}
