#pragma once

#include "engine/scene/Component.h"

/// Enlarges the bounds of its node's mesh, so that it is still drawn when just out of view. Each mesh grows once.
class GrowMeshBounds final : public engine::Component {
public:
    static void Describe(engine::Type<GrowMeshBounds>& type);

    /// The new size against the old half-size.
    double growFactor = 5;

private:
    void Created() override;
};
