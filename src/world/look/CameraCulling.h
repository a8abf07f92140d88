#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

/// How far the camera on its node draws each layer.
class CameraCulling final : public engine::Component {
public:
    static void Describe(engine::Type<CameraCulling>& type);

    void SetTransparentFXCullingDistance(double distance);

    /// 0 is as far as the far plane.
    std::array<double, engine::kLayerCount> distances{};
};
