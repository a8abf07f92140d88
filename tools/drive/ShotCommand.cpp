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
    answer["programs"] = cost.programs;
    answer["ms"] = std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
    WriteFile(file, Screen::Read().EncodePng());
}

/// The same picture with smooth edges, as a graphics card would draw it.
void Photo(Driver&, Arguments& arguments, Json&) {
    WriteFile(arguments.Word(), Screen::Capture(kOversampling).Shrunk(kOversampling).EncodePng());
}

/// `strip FILE COUNT FRAMES`: that many pictures at half size, side by side, each so many frames after the last.
void Strip(Driver& driver, Arguments& arguments, Json&) {
    constexpr int kLongest = 16;
    const std::string file = arguments.Word();
    const int count = arguments.Count();
    const int frames = arguments.Count();
    if (count < 1 || count > kLongest) throw Error("A strip has 1 to {} pictures", kLongest);
    Image strip;
    for (int i = 0; i < count; ++i) {
        driver.Step(frames);
        const Image picture = Screen::Capture().Shrunk(kOversampling);
        if (i == 0) strip = Image::Filled(picture.width * count, picture.height, kWhite);
        strip.Paste(picture.width * i, 0, picture);
    }
    WriteFile(file, strip.EncodePng());
}

const Command kStrip{"strip", Strip};
const Command kShot{"shot", Shot};
const Command kPhoto{"photo", Photo};

}  // namespace
}  // namespace drive
