/*
 * Registers the fields of the runner's clip sets with the engine's type descriptions, and makes
 * the random choices behind the table of names. A single choice takes one name from a list; a
 * paired choice takes a jump and a hang time at the same index. Both return empty strings when
 * there is nothing to choose from, so callers always get a value.
 */
#include "presentation/runner/RunnerClips.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Type.h"

using namespace engine;

// The strings are the keys that get registered, so a member can be renamed freely while its string
// stays as it is.
void RunnerClips::AnimationClipLists::Describe(Type<AnimationClipLists>& type) {
    type.Field("topMenu", &AnimationClipLists::topMenu)
        .Field("run", &AnimationClipLists::run)
        .Field("jump", &AnimationClipLists::jump)
        .Field("hangtime", &AnimationClipLists::hangtime)
        .Field("doubleJump", &AnimationClipLists::doubleJump)
        .Field("doubleHangtime", &AnimationClipLists::doubleHangtime)
        .Field("landing", &AnimationClipLists::landing)
        .Field("dodgeLeft", &AnimationClipLists::dodgeLeft)
        .Field("dodgeRight", &AnimationClipLists::dodgeRight)
        .Field("roll", &AnimationClipLists::roll)
        .Field("hitMid", &AnimationClipLists::hitMid)
        .Field("hitUpper", &AnimationClipLists::hitUpper)
        .Field("hitLower", &AnimationClipLists::hitLower)
        .Field("hitMoving", &AnimationClipLists::hitMoving)
        .Field("fallWater", &AnimationClipLists::fallWater)
        .Field("stumble", &AnimationClipLists::stumble)
        .Field("stumbleMix", &AnimationClipLists::stumbleMix)
        .Field("stumbleDeath", &AnimationClipLists::stumbleDeath)
        .Field("stumbleLeftSide", &AnimationClipLists::stumbleLeftSide)
        .Field("stumbleRightSide", &AnimationClipLists::stumbleRightSide)
        .Field("stumbleLeftCorner", &AnimationClipLists::stumbleLeftCorner)
        .Field("stumbleRightCorner", &AnimationClipLists::stumbleRightCorner);
}

void RunnerClips::JetpackClips::Describe(Type<JetpackClips>& type) {
    type.Field("run", &JetpackClips::run)
        .Field("dodgeLeft", &JetpackClips::dodgeLeft)
        .Field("dodgeRight", &JetpackClips::dodgeRight)
        .Field("turboHeadstart1", &JetpackClips::turboHeadstart1)
        .Field("turboHeadstart2", &JetpackClips::turboHeadstart2);
}

void RunnerClips::PogostickClips::Describe(Type<PogostickClips>& type) {
    type.Field("run", &PogostickClips::run)
        .Field("hangtime", &PogostickClips::hangtime)
        .Field("dodgeLeft", &PogostickClips::dodgeLeft)
        .Field("dodgeRight", &PogostickClips::dodgeRight);
}

void RunnerClips::SuperSneaksClips::Describe(Type<SuperSneaksClips>& type) {
    type.Field("run", &SuperSneaksClips::run);
}

std::string RunnerClips::Animations::GetRandomAnimationName(const Names& animationsNames) {
    // Without this test the draw below would index into an empty list.
    if (animationsNames.empty()) {
        Log::Error("One of the runner's clip sets is empty");
        return {};
    }
    // The upper bound is exclusive: three jump names give index 0, 1 or 2, each drawn anew without
    // regard to the last one.
    return animationsNames[Random::Range(0, static_cast<int>(animationsNames.size()))];
}

std::pair<std::string, std::string> RunnerClips::Animations::GetRandomHoverJumps(const Names& helmetJump,
                                                                                 const Names& helmetHangtime) {
    if (helmetJump.size() != helmetHangtime.size()) {
        // Only a warning, since the part that both lists share can still be used.
        Log::Warning("helmetJump.Length ({}) != ({}) helmetHangtime.Length", helmetJump.size(), helmetHangtime.size());
    }
    // Limits the draw to indices valid in both lists. Three jumps and one hang time leave a count
    // of 1, so the first of each is chosen every time.
    const auto count = static_cast<int>(std::min(helmetJump.size(), helmetHangtime.size()));
    // Gives two empty names. OnHangtime takes an empty hang time as a sign to draw one itself.
    if (count == 0) return {};
    const int index = Random::Range(0, count);
    return {helmetJump[index], helmetHangtime[index]};
}
