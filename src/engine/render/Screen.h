#pragma once

#include "engine/render/Image.h"

namespace engine {

/// From the bottom left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct FrameCost {
    int calls = 0;
    int triangles = 0;
    /// Shader programs built for this frame: each a stall that the warm-up should have taken.
    int programs = 0;
};

/// Draws the scene through its cameras. Nothing else in the engine needs a graphics context; when the game has no
/// window, the first drawing makes a hidden one, and throws if it can't.
class Screen {
public:
    /// Has the driver compile the shaders of every kind of draw now, and not at a screen's first opening or in the
    /// middle of a run. Only the first call works.
    static void WarmUp();
    /// Draws the picture at `scale` times the display's size.
    static FrameCost Draw(int scale = 1);
    /// Waits until the picture has really been drawn.
    static void Finish();
    /// The picture last drawn.
    static Image Read();
    /// Copies the picture last drawn into `area` of the window.
    static void Present(PixelRect area);

    static Image Capture(int scale = 1) {
        Draw(scale);
        return Read();
    }
};

}  // namespace engine
