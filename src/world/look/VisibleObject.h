#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

/// Tells when any camera starts to see the renderer on its node, and when none does any longer.
class VisibleObject final : public engine::Component {
public:
    engine::Event<bool> OnVisibleChange;

private:
    void VisibilityChanged(bool visible) override { OnVisibleChange.Raise(visible); }
};
