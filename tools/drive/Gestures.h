#pragma once

#include "run/RunRecords.h"

namespace drive {

/// Queues a swipe as three touches, one a frame. The game acts on the second.
void QueueSwipe(SwipeDir direction);

}  // namespace drive
