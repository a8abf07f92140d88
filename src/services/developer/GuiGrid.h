#pragma once

#include "engine/widgets/Gui.h"

/// A place in the grid that the developer components share, so that their controls never overlap.
constexpr engine::GuiBox GuiCell(int column, int row, int columns = 1) {
    constexpr double kGap = 6;
    constexpr double kColumnPitch = 178;
    constexpr double kRowPitch = 42;
    return {kGap + column * kColumnPitch, kGap + row * kRowPitch, columns * kColumnPitch - kGap, kRowPitch - kGap};
}
