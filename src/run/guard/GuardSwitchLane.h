#pragma once

#include "engine/scene/Component.h"

/// Keeps its node level with another, sideways and in height.
class GuardSwitchLane final : public engine::Component {
public:
    static void Describe(engine::Type<GuardSwitchLane>& type);

private:
    void Step() override;

    engine::Ref<engine::Node> character;
};
