#include "drive/Driver.h"
#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/core/Wave.h"

namespace drive {
namespace {

using namespace engine;

Wave Record(Driver& driver, int frames) {
    Audio::StartRecording();
    try {
        driver.Step(frames);
    } catch (const std::exception&) {
        Audio::FinishRecording();
        throw;
    }
    return Audio::FinishRecording();
}

void Listen(Driver& driver, Arguments& arguments, Json&) {
    const std::string file = arguments.Word();
    WriteFile(file, Record(driver, arguments.Count()).Encode());
}

const Command kListen{"listen", Listen};

}  // namespace
}  // namespace drive
