/*
 * Keeps real and game time as frame counts in one shared record, which `Advance` moves on and the
 * getters turn into seconds.
 */
#include "engine/scene/Time.h"

#include <algorithm>

#include "engine/core/ClassWide.h"

namespace engine {
namespace {

struct Clocks {
    std::int64_t frame = 0;
    double gameFrames = 0;  // Counted in steps, which add up exactly where seconds would drift.
    double delta = 0;
    double scale = 1;
};

ClassWide<Clocks> clocks;

}  // namespace

double Time::now() { return clocks->gameFrames / kFrameRate; }
double Time::delta() { return clocks->delta; }
double Time::realNow() { return static_cast<double>(clocks->frame) / kFrameRate; }
std::int64_t Time::frame() { return clocks->frame; }
double Time::scale() { return clocks->scale; }
// A negative scale becomes 0: game time can stand still but not run back.
void Time::setScale(double scale) { clocks->scale = std::max(scale, 0.0); }

// At a scale of 0.5, a call adds half a game step and makes the delta 1/120 s.
void Time::Advance() {
    ++clocks->frame;
    clocks->gameFrames += clocks->scale;
    clocks->delta = kStep * clocks->scale;
}

}  // namespace engine
