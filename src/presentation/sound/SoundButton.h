#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Toggle;
}

/// The control that switches all sound on and off.
class SoundButton final : public engine::Component {
public:
    static void Describe(engine::Type<SoundButton>& type);

    /// For the toggle's `onChange`.
    void ToggleValueChange();
    void ClickON();
    void ClickOFF();

private:
    void Created() override;

    engine::Ref<engine::Toggle> on;
};
