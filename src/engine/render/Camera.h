#pragma once

#include <optional>
#include <span>

#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace engine {

/// Looks along its node's z. Enabled cameras draw one over another, from the lowest `depth` up.
/// Screen points are in pixels from the bottom left; their z is the distance in front of the camera.
class Camera final : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The camera on the node tagged "MainCamera", enabled or not.
    static Ref<Camera> Main();
    /// The enabled cameras, and what they see now, in the order of drawing. Good until the next call.
    static std::span<Camera* const> AllLive();
    static std::span<const View> LiveViews();

    /// Of its part of the picture: the width over the height.
    double aspect() const;
    View view() const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;

    /// OpenGL's kind, for an eye that looks along its own -z. One that is set holds until it is reset.
    Mat4 projection() const;
    void setProjection(const Mat4& matrix) { fixedProjection = matrix; }
    void ResetProjection() { fixedProjection.reset(); }

    double depth = 0;
    LayerMask cullingMask;
    /// How far each layer is drawn; 0 is as far as the far plane.
    LayerDistances layerCullDistances{};
    ClearMode clear = ClearMode::Sky;
    Color backgroundColor = kBlack;
    ViewportRect viewport;

    /// Vertical.
    double fieldOfView = 60;
    bool orthographic = false;
    /// Half the height that an orthographic camera sees.
    double orthographicSize = 1;
    double nearPlane = 1;
    double farPlane = 630;

private:
    void Enabled() override;
    void Disabled() override;
    Vec2 ViewportOrigin() const;
    Vec2 ViewportSize() const;

    std::optional<Mat4> fixedProjection;
};

}  // namespace engine
