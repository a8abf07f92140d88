#pragma once

#include "engine/render/Material.h"
#include "engine/render/Matrix.h"

namespace engine {

class Mesh;

/// The soft shadow that a mesh throws on its own y = 0. It is painted once into a texture, so that drawing it costs
/// one quad.
struct GroundShadow {
    /// `towardSun` is in the mesh's space. Only ground within `halfWidth` of x = 0 takes the shadow.
    static const GroundShadow& Of(const Mesh& mesh, Vec3 towardSun, double halfWidth);
    /// Where a point's shadow falls.
    static Vec3 Cast(Vec3 point, Vec3 towardSun) { return point - towardSun * (std::max(point.y, 0.0) / towardSun.y); }

    Material material{Shader::blended};
    /// Lays the mesh "quad" on the ground.
    Mat4 placement{1};
};

}  // namespace engine
