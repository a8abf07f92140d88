#pragma once

#include "engine/core/DateTime.h"

namespace engine {

/// The calendar clock: the system's, unless a virtual one has been started.
class Clock {
public:
    /// Local time.
    static DateTime Now();
    static DateTime UtcNow();

    /// From here on local time and UTC are both `start`, and move only by `Advance`.
    static void StartVirtual(DateTime start);
    /// Moves a virtual clock; the system's needs no help.
    static void Advance(double seconds);
};

}  // namespace engine
