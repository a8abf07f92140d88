#pragma once

#include "bake/sprites/Sheet.h"

namespace bake {

/// The picture over an ink outline `width` pixels wide, which is heavier below, as a lip.
Bitmap Outlined(const Bitmap& picture, double width);

}  // namespace bake
