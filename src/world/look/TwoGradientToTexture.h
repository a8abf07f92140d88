#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Texture;
}

/// Bakes two colour gradients side by side into a texture one pixel high.
class TwoGradientToTexture final : public engine::Component {
public:
    struct Stop {
        static void Describe(engine::Type<Stop>& type);

        double at = 0;
        engine::Color color;
    };
    /// In order, from 0 to 1.
    using Gradient = std::vector<Stop>;

    static void Describe(engine::Type<TwoGradientToTexture>& type);

    std::shared_ptr<engine::Texture> Initialize();

    Gradient firstGradient;
    Gradient secondGradient;
    std::shared_ptr<engine::Texture> gradientTexture;
    int pixelWidth = 64;
};
