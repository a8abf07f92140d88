#include <algorithm>

#include "engine/core/Error.h"
#include "engine/scene/Node.h"
#include "progression/upgrades/Upgrades.h"
#include "world/track/Track.h"
#include "world/track/TrackPiece.h"

using namespace engine;

namespace {

using Pieces = std::vector<Ref<TrackPiece>>;

// Twice the top speed of the fastest helmet.
constexpr double kFastestJetpackSpeed = 560;
constexpr double kTakeOffSeconds = 1.5;
constexpr double kWindowSampleStep = 100;

double TotalLength(const Pieces& pieces, auto counts) {
    double length = 0;
    for (const Ref<TrackPiece>& piece : pieces) length += counts(*piece) ? piece->zSize : 0;
    return length;
}

/// Wherever the track may end, there must be a chunk to draw that is not among those still laid.
void CheckWindows(const Pieces& pieces, double laidLength) {
    double lastChange = 0;
    double longest = 0;
    for (const Ref<TrackPiece>& piece : pieces) {
        if (piece->probability <= 0 || piece->IsJetpackPiece()) continue;
        lastChange = std::max({lastChange, piece->zMinimum, piece->zMaximumActive ? piece->zMaximum : 0});
        longest = std::max(longest, piece->zSize);
    }
    for (int sample = 0; sample * kWindowSampleStep <= lastChange + laidLength + longest; ++sample) {
        const double z = sample * kWindowSampleStep;
        const double drawable = TotalLength(pieces, [z](const TrackPiece& piece) {
            return piece.TurboHeadstart == 0 && piece.probability > 0 && piece.zMinimum <= z &&
                   (!piece.zMaximumActive || z < piece.zMaximum);
        });
        if (drawable <= std::min(z, laidLength + longest)) throw Error("too few chunks can be drawn at z {}", z);
    }
}

double FlightLength(PropType type) {
    const Upgrade* upgrade = Upgrades::Load().Find(type);
    if (!upgrade || upgrade->durations.empty()) throw Error("the upgrade {} has no duration", NameOf(type));
    const double duration = std::ranges::max(upgrade->durations);
    return type == PropType::flypack ? (duration + kTakeOffSeconds) * kFastestJetpackSpeed : duration * upgrade->speed;
}

/// A flight begins over the track that is laid ahead of the runner. One from the jetpack's chunks may follow so soon on
/// another that it passes over the chunk that the runner is still over; the turbo levels fly once a run.
void CheckFlight(const Pieces& pieces, PropType type, int turboLevel, double laidAhead) {
    const auto isOfTheFlight = [turboLevel](const TrackPiece& piece) {
        return piece.TurboHeadstart == turboLevel && (turboLevel != 0 || piece.IsJetpackPiece());
    };
    double longest = 0;
    for (const Ref<TrackPiece>& piece : pieces) longest = std::max(longest, isOfTheFlight(*piece) ? piece->zSize : 0);
    const double needed = FlightLength(type) - laidAhead + (turboLevel == 0 ? longest : 0);
    const double length = TotalLength(pieces, isOfTheFlight);
    if (length < needed) throw Error("the chunks for {} cover {} of the {} it needs", NameOf(type), length, needed);
}

}  // namespace

void Track::CheckContent() const {
    if (!trackLeft || !trackRight || !jetpackLandingPiece || !tutorialTrackPiece ||
        TurboHeadstartLandingPiece.size() != 2) {
        throw Error("the track needs its lane markers, its tutorial and three landing chunks");
    }
    const Pieces pieces = node().GetAllInChildren<TrackPiece>(Inactive::Include);
    CheckWindows(pieces, cleanUpDistance + aheadDistance);
    // Half of the track laid ahead is counted on.
    CheckFlight(pieces, PropType::flypack, 0, aheadDistance / 2);
    CheckFlight(pieces, PropType::headstart, 0, aheadDistance / 2);
    CheckFlight(pieces, PropType::turboHeadstart1, 1, aheadDistance / 2);
    CheckFlight(pieces, PropType::turboHeadstart2, 2, aheadDistance / 2);
}
