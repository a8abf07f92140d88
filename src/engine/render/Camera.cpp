/*
 * Keeps track of the enabled cameras and converts points between the world and the screen.
 * Enabling and disabling maintain `live`, which `AllLive` sorts by depth on demand and `LiveViews`
 * turns into snapshots. `view`, `ScreenToWorld` and `WorldToScreen` all build on `projection`, so
 * a matrix that is set by hand affects them alike.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/Display.h"
#include "engine/scene/Type.h"

namespace engine {

ENGINE_COMPONENT(Camera);

namespace {

constexpr double kNarrowestField = 1;
constexpr double kWidestField = 175;

ClassWide<std::vector<Camera*>> live;
ClassWide<std::vector<View>> liveViews;
ClassWide<Ref<Camera>> mainCamera;

}  // namespace

void Camera::Describe(Type<Camera>& type) {
    type.Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("clear", &Camera::clear)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("viewport", &Camera::viewport)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearPlane", &Camera::nearPlane)
        .Field("farPlane", &Camera::farPlane);
}

Ref<Camera> Camera::Main() {
    if (!*mainCamera) {
        Scene::root().Search(Inactive::Include, [](const Node& node) {
            return node.tag() == "MainCamera" && (*mainCamera = node.Get<Camera>());
        });
    }
    return *mainCamera;
}

std::span<Camera* const> Camera::AllLive() {
    // `depth` is a public field that can change at any time, so the order is checked on each call.
    // The stable sort keeps cameras of equal depth from trading places.
    if (!std::ranges::is_sorted(*live, {}, &Camera::depth)) std::ranges::stable_sort(*live, {}, &Camera::depth);
    return *live;
}

std::span<const View> Camera::LiveViews() {
    liveViews->clear();
    for (const Camera* camera : AllLive()) liveViews->push_back(camera->view());
    return *liveViews;
}

double Camera::aspect() const { return ViewportSize().x / ViewportSize().y; }

View Camera::view() const {
    View seen{node().position(), node().rotation(), projection()};
    seen.layers = cullingMask;
    seen.cullDistances = layerCullDistances;
    seen.viewport = viewport;
    seen.clear = clear;
    seen.background = backgroundColor;
    return seen;
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Mat4 matrix = projection();
    const Vec2 across = (Vec2{point} - ViewportOrigin()) / ViewportSize() * 2.0 - 1.0;
    // Where the point straight ahead at that distance lands in clip space. Its w is the distance
    // in perspective and 1 in an orthographic view, so one formula undoes both, off-centre
    // matrices included. With a field of 90 degrees and a square viewport, the right edge at z 10
    // lies 10 aside.
    const glm::dvec4 axis = matrix * glm::dvec4{0, 0, -point.z, 1};
    const Vec2 aside = (across * axis.w - Vec2{axis}) / Vec2{matrix[0][0], matrix[1][1]};
    return node().position() + node().rotation() * Vec3{aside, point.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 local = Inverse(node().rotation()) * (point - node().position());
    // The projection looks along -z and the node along +z, hence the sign.
    const glm::dvec4 clip = projection() * glm::dvec4{local.x, local.y, -local.z, 1};
    // In perspective w is 0 level with the eye; such a point gets the viewport's middle instead of
    // a division by zero.
    const Vec2 across = clip.w != 0 ? Vec2{clip} / clip.w : Vec2{0};
    return {ViewportOrigin() + (across + 1.0) / 2.0 * ViewportSize(), local.z};
}

Mat4 Camera::projection() const {
    if (fixedProjection) return *fixedProjection;
    if (orthographic) {
        const Vec2 half{orthographicSize * aspect(), orthographicSize};
        return glm::ortho(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
    }
    return glm::perspective(Radians(Clamp(fieldOfView, kNarrowestField, kWidestField)), aspect(), nearPlane, farPlane);
}

void Camera::Enabled() { live->push_back(this); }

void Camera::Disabled() { std::erase(*live, this); }

Vec2 Camera::ViewportOrigin() const { return {viewport.x * Display::width(), viewport.y * Display::height()}; }

Vec2 Camera::ViewportSize() const {
    // At least a pixel each way, because `aspect` and `ScreenToWorld` divide by it.
    return glm::max(Vec2{viewport.width * Display::width(), viewport.height * Display::height()}, 1.0);
}

}  // namespace engine
