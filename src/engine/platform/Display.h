#pragma once

namespace engine {

/// The size of the picture in pixels, without the window's letterbox.
class Display {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    static int width();
    static int height();
    static double aspect() { return static_cast<double>(width()) / height(); }

    static void Resize(int width, int height);
};

}  // namespace engine
