/*
 * Keeps the picture's size for the whole program, starting from the default one.
 */
#include "engine/platform/Display.h"

#include <algorithm>

#include "engine/core/ClassWide.h"

namespace engine {
namespace {

ClassWide<int> pixelsWide{Display::kDefaultWidth};
ClassWide<int> pixelsHigh{Display::kDefaultHeight};

}  // namespace

int Display::width() { return *pixelsWide; }

int Display::height() { return *pixelsHigh; }

void Display::Resize(int width, int height) {
    // At least 1 each way, so that aspect() never divides by zero.
    pixelsWide = std::max(width, 1);
    pixelsHigh = std::max(height, 1);
}

}  // namespace engine
