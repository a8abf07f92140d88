#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

/// Tells the components of its node when their chunk comes into play and when it leaves.
class TrackObject final : public engine::Component {
public:
    void Activate() { OnActivate.Raise(); }
    void Deactivate() { OnDeactivate.Raise(); }

    engine::Event<> OnActivate;
    /// May come without an activation, and twice.
    engine::Event<> OnDeactivate;
};

/// A component that follows the `TrackObject` of its node, adding one if there is none.
class TrackContent : public engine::Component {
public:
    virtual void OnActivate() = 0;
    virtual void OnDeactivate() {}

protected:
    void Created() override;
};
