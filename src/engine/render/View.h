#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/render/Matrix.h"
#include "engine/scene/Layer.h"

namespace engine {

/// What a camera does to the picture before it draws. One that clears to the sky also sees fog.
ENGINE_ENUM(ClearMode, Sky, Color, Depth, Nothing);

/// A part of the picture, in fractions of its size from the bottom left.
struct ViewportRect {
    /// Content writes [x, y, width, height].
    static ViewportRect Read(const Reader& source);

    double x = 0;
    double y = 0;
    double width = 1;
    double height = 1;
};

using LayerDistances = std::array<double, kLayerCount>;

/// What one camera sees at one moment. Everything is measured from the eye, so single precision is enough for
/// drawing anywhere in the world.
class View {
public:
    /// `projection` is OpenGL's kind, for an eye that looks along its own -z.
    View(Vec3 eye, Quat rotation, const Mat4& projection);

    /// Whether any of the world box is in view. A backdrop is never too far.
    bool Sees(const Bounds& bounds, int layer, bool backdrop = false) const;
    bool SeesLayer(int layer) const { return layers.Has(layer); }
    double DepthOf(Vec3 point) const { return glm::dot(point - eye, forward); }
    /// The direction in which the point is seen; not of unit length.
    Vec3 SightLineTo(Vec3 point) const { return projection[2][3] == 0 ? forward : point - eye; }

    Vec3 eye;
    Quat rotation;
    Vec3 forward;
    Mat4 projection;
    /// From offsets from the eye, along the world's axes, to clip space.
    Mat4 toClip;

    LayerMask layers;
    /// 0 leaves a layer to the far plane.
    LayerDistances cullDistances{};
    ViewportRect viewport;
    ClearMode clear = ClearMode::Sky;
    Color background = kBlack;

private:
    /// The far plane is last.
    std::array<glm::dvec4, 6> planes;
};

}  // namespace engine
