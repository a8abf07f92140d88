#pragma once

#include "engine/render/Material.h"

namespace engine {

/// The light, fog and sky that all materials share, with the global shader values. The defaults are a sunny late
/// afternoon. Only cameras that clear to the sky see fog.
class Atmosphere : public ShaderValues {
public:
    static constexpr std::string_view kSkyTop = "_SkyGradientTopColor";
    static constexpr std::string_view kSkyBottom = "_SkyGradientBottomColor";
    /// How far above the horizon the gradient begins, as the tangent of the angle.
    static constexpr std::string_view kSkyOffset = "_SkyGradientOffset";
    static constexpr std::string_view kSilhouette = "_FogSilhouetteColor";

    static Atmosphere& Instance();

    Atmosphere();

    /// Things take on this tint with distance, as they melt into the sky behind them.
    Color fogColor = kWhite;
    double fogStart = 230;
    double fogEnd = 560;

    /// From the front left.
    Vec3 towardSun = Normalized({-0.6, 0.66, -0.45});
    /// The light on a surface that faces the sun, on one that sees only the sky, and on one that faces the ground.
    Color sunLight{1.07f, 1.03f, 0.95f};
    Color skyLight{0.80f, 0.82f, 0.97f};
    Color groundLight{0.66f, 0.60f, 0.70f};
};

}  // namespace engine
