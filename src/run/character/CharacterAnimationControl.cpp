/*
 * Passes clip requests on to the `ClipPlayer` of the same node, looked up anew on each call.
 */
#include "run/character/CharacterAnimationControl.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Type.h"

using namespace engine;

ENGINE_COMPONENT(CharacterAnimationControl);

void CharacterAnimationControl::Describe(Type<CharacterAnimationControl>& type) {
    type.Message("Play", &CharacterAnimationControl::Play);
}

void CharacterAnimationControl::Play(std::string_view name) { node().Get<ClipPlayer>()->Play(name); }

void CharacterAnimationControl::Speed(std::string_view name, double speed) {
    // A name for which the player has no state is passed over silently.
    if (const Ref<ClipState> state = node().Get<ClipPlayer>()->State(name)) state->speed = speed;
}
