/*
 * Files chunks in catalogues shared by the whole class, and keeps for each controller a window of
 * those that may be drawn at a given z. Initialize builds the window afresh, MoveForward slides it
 * onward, and both refresh the weighted index list that GetRandomActive draws from. Flight chunks
 * bypass the window and are read straight from their catalogues.
 */
#include "world/track/TrackPieceController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "world/track/TrackPiece.h"

using namespace engine;

namespace {

Ref<TrackPiece> FromEnd(const TrackPieceController::Pieces& pieces, int index) {
    // With five chunks, index 0 gives the last, 4 the first and 5 none.
    return index < std::ssize(pieces) ? pieces[pieces.size() - 1 - index] : nullptr;
}

Ref<TrackPiece> HeadstartPiece(const TrackPieceController::Pieces& pieces, int index) {
    const Ref<TrackPiece> piece = FromEnd(pieces, index);
    if (!piece) Log::Error("missing TrackChunks used in headstart mode");
    return piece;
}

}  // namespace

void TrackPieceController::AddToChunks(TrackPiece& piece) {
    const auto minimumOf = [](const Ref<TrackPiece>& other) { return other->zMinimum; };
    // Inserting at the lower bound keeps the order that MoveForward relies on. A chunk with an
    // equal `zMinimum` goes in front of those already there.
    trackPieces->insert(std::ranges::lower_bound(*trackPieces, piece.zMinimum, {}, minimumOf), piece);
}

void TrackPieceController::AddToTurboHeadstart1Chunks(TrackPiece& piece) { turboHeadstart1Pieces->emplace_back(piece); }

void TrackPieceController::AddToTurboHeadstart2Chunks(TrackPiece& piece) { turboHeadstart2Pieces->emplace_back(piece); }

void TrackPieceController::Initialize(double z) {
    activeTrackPieces.clear();
    lastAddedIndex = -1;
    for (int index = 0; index < std::ssize(*trackPieces); ++index) {
        const Ref<TrackPiece>& piece = (*trackPieces)[index];
        if (piece->zMinimum > z || z >= piece->zMaximum) continue;
        activeTrackPieces.push_back(piece);
        lastAddedIndex = index;
    }
    Recalculate();
}

void TrackPieceController::MoveForward(double z) {
    const int lastBefore = lastAddedIndex;
    // The catalogue is sorted, so the first chunk that is not yet reached ends the search. A chunk
    // whose whole window was jumped over is added here and dropped again just below.
    while (lastAddedIndex + 1 < std::ssize(*trackPieces) && (*trackPieces)[lastAddedIndex + 1]->zMinimum <= z) {
        activeTrackPieces.push_back((*trackPieces)[++lastAddedIndex]);
    }
    const auto passed = [z](const Ref<TrackPiece>& piece) { return piece->zMaximum < z; };
    // `randomSpace` holds positions in the window, and erasing shifts them, so it is rebuilt after
    // every change.
    if (std::erase_if(activeTrackPieces, passed) > 0 || lastAddedIndex != lastBefore) Recalculate();
}

void TrackPieceController::Recalculate() {
    randomSpace.clear();
    for (int index = 0; index < std::ssize(activeTrackPieces); ++index) {
        // Weights of 2, 0 and 3 give 0, 0, 2, 2, 2: the third chunk is drawn three times in five
        // and the second not at all. A negative weight is raised to 0 because it would turn into a
        // huge count.
        randomSpace.insert(randomSpace.end(), std::max(activeTrackPieces[index]->probability, 0), index);
    }
}

Ref<TrackPiece> TrackPieceController::GetRandomActive() const {
    // Needs `CanDeliver` to hold, since an empty index list has nothing to draw.
    return activeTrackPieces[randomSpace.at(Random::Range(0, static_cast<int>(randomSpace.size())))];
}

Ref<TrackPiece> TrackPieceController::GetJetPakPiece(int index) const {
    const Ref<TrackPiece> piece = FromEnd(*trackPieces, index);
    // A chunk that is not meant for flights is logged but still returned, so the flight goes on
    // with it.
    if (piece && !piece->IsJetpackPiece()) {
        Log::Error("Illegal TrackChunk used in jetpack mode. Index={} Name : {} zmax : {} zmin : {}", index,
                   piece->node().name(), static_cast<float>(piece->zMaximum), static_cast<float>(piece->zMinimum));
    }
    return piece;
}

Ref<TrackPiece> TrackPieceController::GetTurboHeadstart1Piece(int index) const {
    return HeadstartPiece(*turboHeadstart1Pieces, index);
}

Ref<TrackPiece> TrackPieceController::GetTurboHeadstart2Piece(int index) const {
    return HeadstartPiece(*turboHeadstart2Pieces, index);
}
