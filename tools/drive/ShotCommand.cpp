#include <chrono>

#include "drive/Driver.h"
#include "engine/core/Files.h"
#include "engine/render/Screen.h"

namespace drive {
namespace {

using namespace engine;
using Stopwatch = std::chrono::steady_clock;

constexpr int kOversampling = 2;

void Shot(Driver&, Arguments& arguments, Json& answer) {
    const std::string file = arguments.Word();
    Screen::WarmUp();
    const Stopwatch::time_point start = Stopwatch::now();
    const FrameCost cost = Screen::Draw();
    Screen::Finish();
    answer["calls"] = cost.calls;
    answer["triangles"] = cost.triangles;
    answer["ms"] = std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
    WriteFile(file, Screen::Read().EncodePng());
}

/// The same picture with smooth edges, as a graphics card would draw it.
void Photo(Driver&, Arguments& arguments, Json&) {
    WriteFile(arguments.Word(), Screen::Capture(kOversampling).Shrunk(kOversampling).EncodePng());
}

const Command kShot{"shot", Shot};
const Command kPhoto{"photo", Photo};

}  // namespace
}  // namespace drive
