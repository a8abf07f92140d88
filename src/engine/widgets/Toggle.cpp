/*
 * Keeps an on or off value, shows it through two nodes and tells its listeners. Switching on a
 * grouped toggle first switches off the others, so their `onChange` runs before its own.
 */
#include "engine/widgets/Toggle.h"

#include "engine/scene/Type.h"

namespace engine {
namespace {

ClassWide<Ref<Toggle>> justChanged;

}  // namespace

ENGINE_COMPONENT(Toggle);

void Toggle::Describe(Type<Toggle>& type) {
    type.Field("value", &Toggle::isOn)
        .Field("group", &Toggle::group)
        .Field("whenOn", &Toggle::whenOn)
        .Field("whenOff", &Toggle::whenOff)
        .Field("onChange", &Toggle::onChange)
        .Message("OnClick", &Toggle::OnClick);
}

Ref<Toggle> Toggle::JustChanged() { return *justChanged; }

void Toggle::setValue(bool value) {
    // Setting the same value again stops here, without any calls.
    if (std::exchange(isOn, value) == value) return;
    if (isOn && group != 0) SwitchOffOthers();
    ShowValue();
    // The outer toggle is put back afterwards, since a listener may change another toggle while
    // this one is still reporting.
    const Ref<Toggle> outer = std::exchange(*justChanged, this);
    CallAll(onChange, value);
    justChanged = outer;
}

void Toggle::OnClick() {
    if (enabled()) setValue(group != 0 || !isOn);
}

void Toggle::ShowValue() {
    if (whenOn) whenOn->SetActive(isOn);
    if (whenOff) whenOff->SetActive(!isOn);
}

void Toggle::SwitchOffOthers() {
    for (const Ref<Toggle>& other : Scene::root().GetAllInChildren<Toggle>()) {
        // A listener called earlier in the loop may have destroyed this toggle, hence the null
        // check.
        if (other && other.get() != this && other->group == group) other->setValue(false);
    }
}

}  // namespace engine
