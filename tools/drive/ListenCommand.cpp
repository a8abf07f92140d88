/*
 * Records the game's sound for a number of frames and writes it to a file, with the bot playing if
 * the last word is "bot". A missing run is refused before recording starts, so that error leaves
 * no file behind.
 */
#include "drive/Driver.h"
#include "drive/bot/Bot.h"
#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/core/Wave.h"
#include "run/game/Game.h"

namespace drive {
namespace {

using namespace engine;

Wave Record(Driver& driver, int frames, bool botPlays) {
    Audio::StartRecording();
    try {
        for (int frame = 0; frame < frames; ++frame) {
            if (botPlays) ProcessInstance<Bot>().Play();
            driver.Step();
        }
    } catch (const std::exception&) {
        // Ends the recording before passing the error on; otherwise it would still be running when
        // the next command came.
        Audio::FinishRecording();
        throw;
    }
    return Audio::FinishRecording();
}

void Listen(Driver& driver, Arguments& arguments, Json&) {
    const std::string file = arguments.Word();
    const int frames = arguments.Count();
    const bool botPlays = !arguments.empty() && arguments.Word() == "bot";
    if (const Ref<Game> game = Game::Instance(); botPlays && !(game && game->IsInGame.Value())) {
        throw Error("No run is under way");
    }
    WriteFile(file, Record(driver, frames, botPlays).Encode());
}

const Command kListen{"listen", Listen};

}  // namespace
}  // namespace drive
