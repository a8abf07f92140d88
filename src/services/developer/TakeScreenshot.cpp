/*
 * Hides the interface, writes screenshots, and steps a camera through enlarged tiles of its view.
 * Step turns keys and the `takeScreenshot` flag into these actions. A tiled pass is a routine that
 * freezes game time and changes the projection once per frame; EndTiles undoes both, whether the
 * pass finishes or the component is disabled midway.
 */
#include "services/developer/TakeScreenshot.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Type.h"

using namespace engine;

ENGINE_COMPONENT(TakeScreenshot);

namespace {

constexpr std::string_view kInterfaceLayers[] = {"2DGUI", "2DOVERLAY", "2DOVERLAYCLIP"};

bool SeesInterface(const Camera& camera) {
    return std::ranges::any_of(kInterfaceLayers,
                               [&camera](std::string_view layer) { return camera.cullingMask.Has(LayerNamed(layer)); });
}

}  // namespace

void TakeScreenshot::Describe(Type<TakeScreenshot>& type) {
    type.Field("scale", &TakeScreenshot::scale).Field("takeScreenshot", &TakeScreenshot::takeScreenshot);
}

Mat4 TakeScreenshot::PerspectiveOffCenter(double left, double right, double bottom, double top, double near,
                                          double far) {
    // Right-handed, with depth mapped to the range from -1 to 1; both plane distances must be
    // positive.
    return Mat4{glm::frustumRH_NO(left, right, bottom, top, near, far)};
}

void TakeScreenshot::Started() {
    uiCameras = Scene::root().GetAllInChildren<Camera>();
    // Collected once, so cameras added later are not toggled. One interface layer in a camera's
    // mask is enough to keep it.
    std::erase_if(uiCameras, [](const Ref<Camera>& camera) { return !SeesInterface(*camera); });
}

void TakeScreenshot::Step() {
    if (Input::KeyPressed(Key::F8)) ToggleInterface();
    if (Input::KeyReleased(Key::F9)) Capture();
    // The exchange clears the request, so it starts one pass at most. It also uses up a number
    // from the count that names the files of Capture.
    if (std::exchange(takeScreenshot, false)) {
        ++screenshotCount;
        if (!takingScreenshot) StartRoutine(ShowTiles());
    }
}

/// A pass that is cut short must not leave the game frozen.
void TakeScreenshot::Disabled() {
    // The routine must end first, or it could set another tile's projection after the reset.
    StopAllRoutines();
    if (takingScreenshot) EndTiles();
}

void TakeScreenshot::ToggleInterface() {
    uiCamerasEnabled = !uiCamerasEnabled;
    for (const Ref<Camera>& camera : uiCameras) {
        if (camera) camera->SetEnabled(uiCamerasEnabled);
    }
}

void TakeScreenshot::Capture() {
    WriteFile(Format("{0}/screenshot{1}.png", Folders::data(), ++screenshotCount), Screen::Capture(scale).EncodePng());
}

Routine TakeScreenshot::ShowTiles() {
    const Ref<Camera> camera = node().Get<Camera>();
    const Mat4 whole = camera->projection();
    // A symmetric projection holds twice the near distance divided by the window's size, so this
    // recovers the size: near 0.5 and an entry of 2 give a width of 0.5.
    const Vec2 nearSize = 2 * camera->nearPlane / Vec2{whole[0][0], whole[1][1]};
    takingScreenshot = true;
    // Saved before the scale is set to zero, or EndTiles would restore the freeze.
    timeScaleReset = Time::scale();
    Time::setScale(0);

    const Vec2 tileSize = nearSize / static_cast<double>(scale);
    for (int tile = 0; tile < scale * scale; ++tile) {
        // Tiles run from the bottom left, row by row. With width 0.5 and scale 2, tile 0 spans
        // -0.25 to 0 and tile 1 spans 0 to 0.25.
        const Vec2 low = tileSize * Vec2{tile % scale, tile / scale} - nearSize / 2.0;
        const Vec2 high = low + tileSize;
        camera->setProjection(PerspectiveOffCenter(low.x, high.x, low.y, high.y, camera->nearPlane, camera->farPlane));
        co_await NextFrame{};
    }
    EndTiles();
}

void TakeScreenshot::EndTiles() {
    if (const Ref<Camera> camera = node().Get<Camera>()) camera->ResetProjection();
    Time::setScale(timeScaleReset);
    takingScreenshot = false;
}
