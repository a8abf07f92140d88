/*
 * Keeps a row of chunks laid end to end, with `trackPieceZ` as the z where the next one starts.
 * LayTracksUpTo chooses chunks and hands them to LayTrackPiece until the row reaches its target; a
 * flight does the same over its own length and closes with a landing chunk. Chunks are reused by
 * moving them, so a choice has to consider whether a chunk is still laid or in view. Each laid
 * chunk then comes into play over several frames through its own routine.
 */
#include "world/track/Track.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Type.h"
#include "foundation/profile/PlayerInfo.h"
#include "run/states/Flypack.h"
#include "world/track/TrackObject.h"
#include "world/track/TrackPiece.h"
#include "world/variation/Randomizer.h"

using namespace engine;

namespace {

constexpr int kMostRedraws = 500;
/// How far behind the runner the camera still sees the end of a chunk, with the scenery that overhangs it.
constexpr double kSeenBehind = 100;

/// A chunk that is out of play is also switched off, so that its renderers and colliders cost nothing.
void Park(TrackPiece& piece) {
    const Vec3 place = piece.node().position();
    piece.node().SetActive(false);
    piece.node().setPosition({place.x, Track::kOutOfSightY, place.z});
}

}  // namespace

ENGINE_COMPONENT(Track);

void Track::Describe(Type<Track>& type) {
    type.Field("trackLeft", &Track::trackLeft)
        .Field("trackRight", &Track::trackRight)
        .Field("numberOfTracks", &Track::numberOfTracks)
        .Field("cleanUpDistance", &Track::cleanUpDistance)
        .Field("aheadDistance", &Track::aheadDistance)
        .Field("jetpackLandingPiece", &Track::jetpackLandingPiece)
        .Field("TurboHeadstartLandingPiece", &Track::TurboHeadstartLandingPiece)
        .Field("tutorialTrackPiece", &Track::tutorialTrackPiece);
}

Ref<Track> Track::Instance() { return SceneInstance<Track>(); }

void Track::Created() {
    // Lanes have one gap fewer than their number: with three lanes and markers 40 apart the
    // spacing is 20. `numberOfTracks` must therefore be above 1.
    trackSpacing = glm::distance(trackRight->position(), trackLeft->position()) / (numberOfTracks - 1);
    flypack = Flypack::Instance();
    tutorial = !PlayerInfo::Instance().tutorialCompleted();

    const Node& landing = jetpackLandingPiece->node();
    Node& spare = Scene::Clone(landing, landing.parent());
    spare.setName(landing.name() + "Spare");
    spareJetpackLandingPiece = spare.Get<TrackPiece>();
}

Vec3 Track::GetPosition(double x, double z) const { return trackLeft->position() + Vec3{x, 0, z}; }

void Track::Restart() {
    RandomizerHold::Initialize();
    // The list is swapped out first, so it is already empty while the chunks' handlers run.
    for (const Ref<TrackPiece>& piece : std::exchange(activeTrackPieces, {})) piece->Deactivate();
    for (const auto& catalogue :
         {TrackPieceController::TrackPieces(), TrackPieceController::TurboHeadstart1TrackPieces(),
          TrackPieceController::TurboHeadstart2TrackPieces()}) {
        for (const Ref<TrackPiece>& piece : catalogue) Park(*piece);
    }
    trackPieceZ = 0;
    // MoveForward only carries the window onward, so a new run has to rebuild it at 0 to get the
    // early chunks back.
    trackPieces.Initialize(0);
    firstTrackPiece = true;
}

void Track::DeactivateTrackPieces() {
    // Stopped first, so that no BringIntoPlay goes on activating hooks after they were told to
    // leave.
    StopAllRoutines();
    for (const Ref<TrackPiece>& piece : activeTrackPieces) piece->Deactivate();
}

double Track::LayJetpackPieces(double characterZ, double flyLength) {
    LayTracksUpTo(characterZ, flyLength, true, 0);
    // Laying a landing chunk moves it, so the spare steps in while the first one is still in view.
    const bool landingInSight = IsInSight(jetpackLandingPiece, characterZ);
    return LayLanding(landingInSight ? *spareJetpackLandingPiece : *jetpackLandingPiece, characterZ);
}

double Track::LayTurboHeadstartPieces(double characterZ, double flyLength, int variant) {
    // Variants count from 0 and turbo levels from 1: variant 1 flies level 2 and ends on the
    // second landing chunk.
    LayTracksUpTo(characterZ, flyLength, false, variant + 1);
    return LayLanding(*TurboHeadstartLandingPiece.at(variant), characterZ);
}

double Track::LayLanding(TrackPiece& piece, double characterZ) {
    // Taken before laying, which pushes `trackPieceZ` past the chunk. With the track's end at 5000
    // and the runner at 1200 the result is 3800.
    const double distance = trackPieceZ - characterZ;
    LayTrackPiece(piece);
    return distance;
}

void Track::LayTracksUpTo(double characterZ, double distance, bool isJetpack, int headstart) {
    const double targetZ = characterZ + distance;
    // An empty draw list stops flights as well as random laying.
    if (!trackPieces.CanDeliver() || targetZ <= trackPieceZ) return;
    // A turbo flight leaves the chunks behind the runner laid until a later call without a turbo
    // level.
    if (headstart == 0) CleanupTrackPieces(characterZ);

    // Laying stops at the first chunk that reaches the target, so the row may overshoot by part of
    // a chunk. `flightIndex` lives across the passes, which makes a flight go on through its list
    // instead of starting over.
    for (int flightIndex = 0; trackPieceZ < targetZ;) {
        trackPieces.MoveForward(trackPieceZ);
        Ref<TrackPiece> piece;
        // Tested before the flight case, so a tutorial run opens with its own chunk whatever was
        // asked for.
        if (firstTrackPiece && tutorial) {
            piece = BeginTutorial();
        } else if (isJetpack || headstart != 0) {
            piece = ChooseFlightPiece(isJetpack, headstart, flightIndex, characterZ);
        } else {
            piece = ChooseRandomPiece();
        }
        // A flight list that has run out ends the laying short of the target.
        if (!piece) return;
        LayTrackPiece(*piece);
    }
}

Ref<TrackPiece> Track::BeginTutorial() {
    firstTrackPiece = false;
    if (!tutorialTrackPiece->CheckPoints.empty()) runningOnTutorialTrack = true;
    return tutorialTrackPiece;
}

/// A flight takes its list's chunks in order, passing over those that the last flight left in sight.
Ref<TrackPiece> Track::ChooseFlightPiece(bool isJetpack, int headstart, int& flightIndex, double characterZ) const {
    const auto next = [&] {
        const int index = flightIndex++;
        if (isJetpack) return trackPieces.GetJetPakPiece(index);
        return headstart == 2 ? trackPieces.GetTurboHeadstart2Piece(index) : trackPieces.GetTurboHeadstart1Piece(index);
    };
    // Each call advances the caller's `flightIndex`, so passed-over chunks are not offered again
    // in this flight, and the search ends at the latest when the list gives null.
    Ref<TrackPiece> piece = next();
    while (piece && IsInSight(piece, characterZ)) piece = next();
    return piece;
}

Ref<TrackPiece> Track::ChooseRandomPiece() const {
    if (!trackPieces.CanDeliver()) return {};

    Ref<TrackPiece> piece = trackPieces.GetRandomActive();
    // A chunk can lie in only one place, so laid ones are drawn again. The limit ends the search
    // when everything drawable is laid; the last draw is then used anyway, and LayTrackPiece moves
    // it.
    for (int redraws = 0; redraws < kMostRedraws && IsLaid(piece); ++redraws) piece = trackPieces.GetRandomActive();
    return piece;
}

bool Track::IsLaid(const Ref<TrackPiece>& piece) const {
    return std::ranges::find(activeTrackPieces, piece) != activeTrackPieces.end();
}

bool Track::IsInSight(const Ref<TrackPiece>& piece, double characterZ) const {
    // A chunk at 900 with a length of 90 ends at 990: it counts as in sight for a runner at 1080,
    // whose limit is 980, but not at 1100, whose limit is 1000.
    return IsLaid(piece) && piece->node().position().z + piece->zSize > characterZ - kSeenBehind;
}

void Track::LayTrackPiece(TrackPiece& piece) {
    // The routine of the previous laying may still be waiting between hooks; left running, it
    // would activate them alongside the new one.
    piece.layRoutine.Stop();
    if (IsLaid(piece)) piece.Deactivate();
    piece.node().setPosition({0, 0, trackPieceZ});
    piece.node().SetActive(true);
    trackPieceZ += piece.zSize;
    activeTrackPieces.emplace_back(piece);
    if (piece.IsLandingPiece() && flypack) flypack->PlacePickups(piece.node().position().z);
    // Obstacles hidden during the chunk's last use would otherwise stay out of sight in this one.
    piece.RestoreHiddenObstacles();
    piece.layRoutine = StartRoutine(BringIntoPlay(piece));
}

Routine Track::BringIntoPlay(Ref<TrackPiece> piece) {
    // Waits until the randomizers have settled which branches are active, because the loop below
    // skips hooks on inactive ones.
    co_await PerformRecursiveRandomizer(piece->node(), true);

    // The sort reads each hook's node, so empty references have to go first.
    std::erase(piece->objects, nullptr);
    std::ranges::stable_sort(piece->objects, {},
                             [](const Ref<TrackObject>& hook) { return hook->node().position().z; });
    // A copy, so that a change to `objects` during the waits cannot upset the loop. Each reference
    // is tested again because its hook may be gone by then.
    const std::vector<Ref<TrackObject>> hooks = piece->objects;
    for (const Ref<TrackObject>& hook : hooks) {
        if (!hook || !hook->node().activeInHierarchy()) continue;
        hook->Activate();
        // One hook a frame spreads the cost: 30 active hooks take 30 frames, nearest first.
        co_await NextFrame{};
    }
}

void Track::CleanupTrackPieces(double characterZ) {
    const auto isFarBehind = [&](const Ref<TrackPiece>& piece) {
        // Measured from the chunk's far end: with a distance of 2000 and the runner at 5000,
        // chunks that end before 3000 are retired.
        return piece->node().position().z + piece->zSize < characterZ - cleanUpDistance;
    };
    for (const Ref<TrackPiece>& piece : activeTrackPieces) {
        if (!isFarBehind(piece)) continue;
        piece->layRoutine.Stop();
        // The tutorial chunk is switched off without its hooks being told.
        if (!piece->isTutorial) piece->Deactivate();
        piece->node().SetActive(false);
    }
    // Erasing waits until the loop is over, since it would invalidate the loop's iterators.
    std::erase_if(activeTrackPieces, isFarBehind);
}

void Track::RemovePieceObstacles(double maxZ) {
    for (const Ref<TrackPiece>& piece : activeTrackPieces) piece->DeactivateObstacles(maxZ);
}

double Track::GetLastCheckPoint(double characterZ) const {
    if (runningOnTutorialTrack && IsLaid(tutorialTrackPiece)) return tutorialTrackPiece->GetLastCheckPoint(characterZ);
    Log::Error("No checkpoints in track");
    return 0;
}
