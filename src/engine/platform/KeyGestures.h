#pragma once

#include "engine/core/Math.h"

namespace engine {

/// The touches that the arrow keys and the space bar stand for. They steer the run and never reach a widget.
void QueueKeySwipe(Vec2 direction);
void QueueKeyDoubleTap();

}  // namespace engine
