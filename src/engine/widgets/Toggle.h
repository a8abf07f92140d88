#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// An on or off value, which a click on its node flips. Of the active toggles of one group, one is on: a click only
/// switches such a toggle on.
class Toggle final : public Component {
public:
    static void Describe(Type<Toggle>& type);

    /// The toggle whose `onChange` is being called.
    static Ref<Toggle> JustChanged();

    bool value() const { return isOn; }
    /// A change calls `onChange` with the new value.
    void setValue(bool value);

    /// 0 is no group.
    int group = 0;
    /// Both are optional, and active only in their state.
    Ref<Node> whenOn;
    Ref<Node> whenOff;
    Bindings onChange;

private:
    void Created() override { ShowValue(); }
    void OnClick();
    void ShowValue();
    void SwitchOffOthers();

    bool isOn = false;
};

}  // namespace engine
