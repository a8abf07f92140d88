#pragma once

#include <vector>

#include "engine/core/ClassWide.h"

class TrackPiece;

/// The catalogues of chunks, and the window of those that may be drawn at the track's present end.
class TrackPieceController {
public:
    using Pieces = std::vector<engine::Ref<TrackPiece>>;

    static void AddToChunks(TrackPiece& piece);
    static void AddToTurboHeadstart1Chunks(TrackPiece& piece);
    static void AddToTurboHeadstart2Chunks(TrackPiece& piece);
    static Pieces TrackPieces() { return *trackPieces; }
    static Pieces TurboHeadstart1TrackPieces() { return *turboHeadstart1Pieces; }
    static Pieces TurboHeadstart2TrackPieces() { return *turboHeadstart2Pieces; }

    void Initialize(double z);
    void MoveForward(double z);
    void Recalculate();
    bool CanDeliver() const { return !randomSpace.empty(); }
    engine::Ref<TrackPiece> GetRandomActive() const;

    /// A flight takes its chunks from the end of a list backward. Past the list's start these give none.
    engine::Ref<TrackPiece> GetJetPakPiece(int index) const;
    engine::Ref<TrackPiece> GetTurboHeadstart1Piece(int index) const;
    engine::Ref<TrackPiece> GetTurboHeadstart2Piece(int index) const;

private:
    /// Sorted by `zMinimum`.
    static inline engine::ClassWide<Pieces> trackPieces;
    static inline engine::ClassWide<Pieces> turboHeadstart1Pieces;
    static inline engine::ClassWide<Pieces> turboHeadstart2Pieces;

    Pieces activeTrackPieces;
    int lastAddedIndex = -1;
    /// Indices into the window, each as many times as its chunk's weight.
    std::vector<int> randomSpace;
};
