#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "world/track/TrackPieceController.h"

class Flypack;
class TrackPiece;

/// Builds the endless track: lays chunks ahead of the runner and retires them behind him.
class Track final : public engine::Component {
public:
    /// Where chunks, obstacles and coins wait while they are not wanted.
    static constexpr double kOutOfSightY = -1000;

    static void Describe(engine::Type<Track>& type);
    static engine::Ref<Track> Instance();

    /// Track x is measured from the left lane.
    engine::Vec3 GetPosition(double x, double z) const;
    double GetTrackX(int lane) const { return trackSpacing * lane; }

    void Restart();
    void Initialize(double characterZ) { trackPieces.Initialize(characterZ); }
    void DeactivateTrackPieces();

    void LayTrackPieces(double characterZ) { LayTracksUpTo(characterZ, aheadDistance, false, 0); }
    /// These lay a whole flight and its landing chunk, and give the distance from the runner to that chunk.
    double LayJetpackPieces(double characterZ, double flyLength);
    double LayTurboHeadstartPieces(double characterZ, double flyLength, int variant);
    /// `headstart` is the turbo level, or 0.
    void LayTracksUpTo(double characterZ, double distance, bool isJetpack, int headstart);
    void LayTrackPiece(TrackPiece& piece);
    void CleanupTrackPieces(double characterZ);
    /// In laying order.
    const std::vector<engine::Ref<TrackPiece>>& laidPieces() const { return activeTrackPieces; }

    /// Clears the way after a revive or a helmet's burst.
    void LayEmptyPieces(double characterZ, double removeDistance) { RemovePieceObstacles(characterZ + removeDistance); }
    void RemovePieceObstacles(double maxZ);

    double GetLastCheckPoint(double characterZ) const;
    bool IsRunningOnTutorialTrack() const { return runningOnTutorialTrack; }
    void SetIsRunningOnTutorialTrack(bool running) { runningOnTutorialTrack = running; }

    /// Lets a chunk's randomizers choose, then activates what they kept, a few nodes a frame and the ground first.
    /// With `sortSpawnUpgrades` the power-up spawn points decide last, nearest first.
    static engine::Routine PerformRecursiveRandomizer(engine::Ref<engine::Node> parent, bool sortSpawnUpgrades);
    static bool IsLowPriority(const engine::Node& node);

    engine::Ref<engine::Node> trackLeft;
    engine::Ref<engine::Node> trackRight;
    int numberOfTracks = 3;
    double cleanUpDistance = 2000;
    double aheadDistance = 700;
    engine::Ref<TrackPiece> jetpackLandingPiece;
    std::vector<engine::Ref<TrackPiece>> TurboHeadstartLandingPiece;
    /// Whether a run begins on the tutorial chunk.
    bool tutorial = false;
    engine::Ref<TrackPiece> tutorialTrackPiece;

private:
    void Created() override;
    void CheckContent() const override;

    engine::Ref<TrackPiece> BeginTutorial();
    /// Empty when the list or the window has run out.
    engine::Ref<TrackPiece> ChooseRandomPiece() const;
    engine::Ref<TrackPiece> ChooseFlightPiece(bool isJetpack, int headstart, int& flightIndex, double characterZ) const;
    double LayLanding(TrackPiece& piece, double characterZ);
    static engine::Routine BringIntoPlay(engine::Ref<TrackPiece> piece);
    bool IsLaid(const engine::Ref<TrackPiece>& piece) const;
    /// Whether the runner may still see it where it lies: moving it would open a hole in his view.
    bool IsInSight(const engine::Ref<TrackPiece>& piece, double characterZ) const;

    TrackPieceController trackPieces;
    /// A copy of the jetpack's landing chunk, laid when a flight follows so closely on another that the first one's
    /// landing chunk is still in sight.
    engine::Ref<TrackPiece> spareJetpackLandingPiece;
    std::vector<engine::Ref<TrackPiece>> activeTrackPieces;
    engine::Ref<Flypack> flypack;
    bool runningOnTutorialTrack = false;
    bool firstTrackPiece = true;
    /// Where the next chunk goes.
    double trackPieceZ = 0;
    double trackSpacing = 0;
};
