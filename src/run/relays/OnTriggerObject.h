#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

/// Passes the contacts of its node's trigger on to components elsewhere.
class OnTriggerObject final : public engine::Component {
public:
    engine::Collider& collider() const;

    engine::Event<engine::Collider&> OnEnter;
    engine::Event<engine::Collider&> OnExit;

private:
    void TriggerEntered(engine::Collider& other) override { OnEnter.Raise(other); }
    void TriggerExited(engine::Collider& other) override { OnExit.Raise(other); }
};

/// Logs what enters its node's trigger.
class OnTrigger final : public engine::Component {
private:
    void TriggerEntered(engine::Collider& other) override;
};
