#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/Color.h"

namespace engine {

/// In pixels from the top left of the picture.
struct GuiBox {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// Immediate-mode controls for developers, drawn over everything else. A control is there in the frames in which a
/// `Step` asks for it, and is known from one frame to the next by its top left corner.
class Gui {
public:
    static void Label(GuiBox box, std::string_view text);
    /// Whether it was clicked in this frame.
    static bool Button(GuiBox box, std::string_view text, Color color = kWhite);

    // Each of these takes a value, and gives it back as the user has left it.
    /// A row of buttons, of which one is lit.
    static int Choice(GuiBox box, int chosen, std::span<const std::string_view> options);
    /// Takes the keyboard from a click on it until the next press elsewhere.
    static std::string TextField(GuiBox box, std::string text);
    static double Slider(GuiBox box, double value, double least, double most);
};

}  // namespace engine
