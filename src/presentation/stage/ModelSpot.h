#pragma once

#include "engine/scene/Component.h"

/// Says where a popup's character stands. While it is enabled it carries the stage's popup anchor, so that a model
/// with the given stance under that anchor takes this node's place, turn and size. Of several, the latest holds.
class ModelSpot final : public engine::Component {
public:
    static void Describe(engine::Type<ModelSpot>& type);

private:
    void LateStep() override;

    engine::Vec3 stancePosition = engine::kZero;
    engine::Vec3 stanceRotation = engine::kZero;
};
