#pragma once

#include <vector>

#include "engine/render/Matrix.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

/// On a camera. F8 hides or shows the interface, and F9 writes a numbered screenshot into the data folder.
class TakeScreenshot final : public engine::Component {
public:
    static void Describe(engine::Type<TakeScreenshot>& type);

    /// The projection through that window of the near plane.
    static engine::Mat4 PerspectiveOffCenter(double left, double right, double bottom, double top, double near,
                                             double far);

    /// A screenshot's size in screens, and the number of tiles on a side.
    int scale = 2;
    /// Asks for a tiled pass: the game stands still while the camera shows each tile for a frame. No file is written.
    bool takeScreenshot = false;

private:
    void Started() override;
    void Step() override;
    void Disabled() override;
    void ToggleInterface();
    void Capture();
    engine::Routine ShowTiles();
    void EndTiles();

    std::vector<engine::Ref<engine::Camera>> uiCameras;
    bool uiCamerasEnabled = true;
    int screenshotCount = 0;
    bool takingScreenshot = false;
    double timeScaleReset = 1;
};
