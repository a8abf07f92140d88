/*
 * Keeps named on/off switches and runs a switch's authored calls only when its value flips.
 */
#include "engine/animation/Animator.h"

#include "engine/scene/Type.h"

namespace engine {

ENGINE_COMPONENT(Animator);

void Animator::Parameter::Describe(Type<Parameter>& type) {
    type.Field("name", &Parameter::name)
        .Field("whenSet", &Parameter::whenSet)
        .Field("whenCleared", &Parameter::whenCleared)
        .Field("value", &Parameter::value);
}

void Animator::Describe(Type<Animator>& type) { type.Field("parameters", &Animator::parameters); }

void Animator::SetBool(std::string_view name, bool value) {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    // The new value is stored before the calls run, so a call that sets the same value again stops
    // here instead of repeating them.
    if (found == parameters.end() || std::exchange(found->value, value) == value) return;
    CallAll(value ? found->whenSet : found->whenCleared);
}

}  // namespace engine
