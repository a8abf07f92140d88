#pragma once

#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class TrackObject;

/// One chunk of track. All chunks exist from the start; laying one is moving it.
class TrackPiece final : public engine::Component {
public:
    struct TrackCheckPoint {
        static void Describe(engine::Type<TrackCheckPoint>& type);

        int TrackNumber = 0;
        double Z = 0;
    };

    static void Describe(engine::Type<TrackPiece>& type);

    /// A flight chunk's window is never reached, which puts it at the end of the catalogue.
    bool IsJetpackPiece() const { return zMaximum <= 0 && zMinimum >= 1000000; }
    bool IsLandingPiece() const { return zMaximum == -1; }

    void Deactivate();
    /// Hides the flagged obstacles that begin before `maxZ`.
    void DeactivateObstacles(double maxZ);
    void RestoreHiddenObstacles();
    double GetLastCheckPoint(double characterZ) const;

    double zSize = 40;
    /// Its weight in the random draw.
    int probability = 1;
    /// It may be drawn while the track's end lies between these two.
    double zMinimum = 0;
    bool zMaximumActive = false;
    double zMaximum = 0;
    std::vector<TrackCheckPoint> CheckPoints;
    bool isTutorial = false;
    /// The turbo level whose flight it lies under, or 0.
    int TurboHeadstart = 0;
    std::vector<engine::Ref<TrackObject>> objects;
    /// The routine that last brought it into play.
    engine::Routine layRoutine;

private:
    void Created() override;
    void CheckContent() const override;
    void HideObstacles(engine::Node& part, double maxZ);

    std::vector<std::pair<engine::Ref<engine::Node>, engine::Vec3>> hiddenObstacles;
};
