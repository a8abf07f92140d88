// Commands that set a scene up for a picture.
#include "drive/Driver.h"
#include "drive/bot/Bot.h"
#include "foundation/profile/PlayerInfo.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "ui/slideins/UISliderInController.h"
#include "world/track/Track.h"
#include "world/track/TrackPiece.h"

namespace drive {
namespace {

using namespace engine;

/// `graduate`: runs from now on begin without the tutorial.
void Graduate(Driver&, Arguments&, Json&) {
    if (!Track::Instance()) throw Error("The track has not been loaded yet");
    PlayerInfo::Instance().setTutorialCompleted(true);
    Track::Instance()->tutorial = false;
}

/// `lay CHUNK...`: the track begins with these instead, each named once. For the start of a run.
void Lay(Driver&, Arguments& arguments, Json&) {
    const Ref<Track> track = Track::Instance();
    if (!track) throw Error("The track has not been loaded yet");
    track->DeactivateTrackPieces();
    track->Restart();
    do {
        const std::string name = arguments.Word();
        const Ref<TrackPiece> chunk = NodeAt(name).Get<TrackPiece>();
        if (!chunk) throw Error("{} is not a chunk", name);
        track->LayTrackPiece(*chunk);
    } while (!arguments.empty());
}

/// `reach Z [bot]`: steps until the runner is that far along, or dead.
void Reach(Driver& driver, Arguments& arguments, Json&) {
    constexpr int kPatience = 36000;
    const double z = arguments.Number();
    const bool botPlays = !arguments.empty() && arguments.Word() == "bot";
    const Ref<Game> game = Game::Instance();
    if (!game || !game->IsInGame.Value()) throw Error("No run is under way");
    for (int frame = 0; game->character->node().position().z < z && !game->isDead; ++frame) {
        if (frame == kPatience) throw Error("The runner did not get to {}", z);
        if (botPlays) ProcessInstance<Bot>().Play();
        driver.Step();
    }
}

/// `wear HELMET`: owns it and has it equipped.
void Wear(Driver&, Arguments& arguments, Json&) {
    const auto helmet = arguments.Member<Helmets::HelmType>();
    PlayerInfo::Instance().UnlockHelmet(helmet);
    PlayerInfo::Instance().setCurrentHelmet(helmet);
}

/// `banner KIND NUMBER [TEXT]`
void Banner(Driver&, Arguments& arguments, Json&) {
    const auto kind = arguments.Member<UISliderInController::SlideInType>();
    const int number = arguments.Count();
    if (!UISliderInController::Instance()) throw Error("The banners have not been loaded yet");
    UISliderInController::Instance()->QueueSlideIn({kind, arguments.empty() ? "" : arguments.Rest(), number});
}

const Command kCommands[] = {
    {"graduate", Graduate}, {"lay", Lay}, {"reach", Reach}, {"wear", Wear}, {"banner", Banner}};

}  // namespace
}  // namespace drive
