/*
 * Carries one reusable chunk through its life. On creation it gathers its hooks, files itself in
 * the catalogue for its turbo level and readies its randomizers; after that the track lays it,
 * retires it and asks it for checkpoints. Obstacles are hidden by moving them out of sight, and
 * `hiddenObstacles` remembers their places until the chunk is laid again.
 */
#include "world/track/TrackPiece.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Type.h"
#include "foundation/utility/SceneHelpers.h"
#include "world/track/Track.h"
#include "world/track/TrackObject.h"
#include "world/variation/Randomizer.h"

using namespace engine;

ENGINE_COMPONENT(TrackPiece);

void TrackPiece::TrackCheckPoint::Describe(Type<TrackCheckPoint>& type) {
    type.Field("TrackNumber", &TrackCheckPoint::TrackNumber).Field("Z", &TrackCheckPoint::Z);
}

void TrackPiece::Describe(Type<TrackPiece>& type) {
    type.Field("zSize", &TrackPiece::zSize)
        .Field("probability", &TrackPiece::probability)
        .Field("zMinimum", &TrackPiece::zMinimum)
        .Field("zMaximumActive", &TrackPiece::zMaximumActive)
        .Field("zMaximum", &TrackPiece::zMaximum)
        .Field("CheckPoints", &TrackPiece::CheckPoints)
        .Field("isTutorial", &TrackPiece::isTutorial)
        .Field("TurboHeadstart", &TrackPiece::TurboHeadstart);
}

void TrackPiece::Created() {
    objects = node().GetAllInChildren<TrackObject>(Inactive::Include);
    // Without this, the default limit of 0 would close the window at once. It also means that only
    // a chunk with an active limit can count as a flight or landing chunk. It has to come before
    // filing, so that the catalogue holds the final value.
    if (!zMaximumActive) zMaximum = std::numeric_limits<float>::max();
    if (zSize <= 0) {
        Log::Error("Track chunk {} has no length, and is left out", node().name());
    } else if (TurboHeadstart == 0) {
        TrackPieceController::AddToChunks(*this);
    } else if (TurboHeadstart == 1) {
        TrackPieceController::AddToTurboHeadstart1Chunks(*this);
    } else if (TurboHeadstart == 2) {
        TrackPieceController::AddToTurboHeadstart2Chunks(*this);
    }
    for (const Ref<Randomizer>& randomizer : node().GetAllInChildren<Randomizer>(Inactive::Include)) {
        randomizer->InitializeRandomizer();
    }
    // GetLastCheckPoint does a binary search, which needs this order.
    std::ranges::stable_sort(CheckPoints, {}, &TrackCheckPoint::Z);
}

void TrackPiece::CheckContent() const {
    if (zSize <= 0) throw Error("a chunk needs a length");
    // `objects` is gathered once, so a hook that content adds for itself later would never be raised.
    for (const Ref<TrackContent>& content : node().GetAllInChildren<TrackContent>(Inactive::Include)) {
        if (!content->node().Get<TrackObject>()) throw Error("{} needs a TrackObject", content->node().path());
    }
}

void TrackPiece::Deactivate() {
    for (const Ref<TrackObject>& hook : objects) {
        // Hooks are told whether or not they were ever activated, so handlers must bear a lone
        // deactivation.
        if (hook) hook->Deactivate();
    }
}

void TrackPiece::DeactivateObstacles(double maxZ) {
    for (const Ref<Node>& part : node().children()) HideObstacles(*part, maxZ);
}

void TrackPiece::HideObstacles(Node& part, double maxZ) {
    // A part without the flag is only searched for flagged ones below it. A flagged part is judged
    // as a whole, and its children are not visited.
    if (!part.Get<FlagObject>()) {
        for (const Ref<Node>& child : part.children()) HideObstacles(*child, maxZ);
        return;
    }
    const Ref<Collider> collider = part.Get<Collider>();
    // With a collider the near edge counts: one that spans 100 to 110 is hidden for a `maxZ` of
    // 101, though its middle lies beyond.
    const double z = collider ? collider->bounds().min.z : part.position().z;
    if (z >= maxZ || !Track::IsLowPriority(part)) return;

    const Vec3 place = part.localPosition();
    const auto isThisPart = [&part](const auto& hidden) { return hidden.first.get() == &part; };
    // Only the first place is kept. A part hidden twice already lies at `kOutOfSightY`, and
    // recording that would make the restore put it back there.
    if (std::ranges::none_of(hiddenObstacles, isThisPart)) hiddenObstacles.emplace_back(part, place);
    part.setLocalPosition({place.x, Track::kOutOfSightY, place.z});
}

void TrackPiece::RestoreHiddenObstacles() {
    for (const auto& [obstacle, place] : hiddenObstacles) {
        if (obstacle) obstacle->setLocalPosition(place);
    }
    hiddenObstacles.clear();
}

double TrackPiece::GetLastCheckPoint(double characterZ) const {
    // Finds the first checkpoint beyond the runner and steps back one: with 0, 200 and 500, a
    // runner at 200 or 499 gets 200. One who is before the first checkpoint gets the first. The
    // list must not be empty.
    const auto next = std::ranges::upper_bound(CheckPoints, characterZ, {}, &TrackCheckPoint::Z);
    return next == CheckPoints.begin() ? CheckPoints.at(0).Z : std::prev(next)->Z;
}
