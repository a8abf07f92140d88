#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// Spins a pickup, each a little behind its neighbour along the track, and sizes its look: one laid within sight grows
/// in rather than pops up, and one that the runner has passed shrinks away before it can fill the camera's view. What
/// can be taken stays as it is. While enabled, the coin pool steps it.
class PickupRotate final : public engine::Component {
public:
    static constexpr double kShrinkAwayTime = 0.3;

    static void Describe(engine::Type<PickupRotate>& type);

    void PhasedRotate();
    /// Sizes the look for where it lies against the runner and the camera.
    void Present(double runnerZ);
    /// Shrinks it to nothing over `kShrinkAwayTime`, wherever it lies, until it is laid again.
    void ShrinkAway();
    /// Where the pickup lay when it came into play.
    double Z() const { return z; }

    engine::Ref<engine::Node> target;
    /// In degrees a second.
    double speed = 180;
    /// In degrees a unit of z.
    double rotatePhase = 0.9;

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void OnActivate();
    bool InSight() const;
    void SetPresence(double share);

    double z = 0;
    /// When it was laid within sight, if it was.
    std::optional<double> grownFrom;
    std::optional<double> shrinkingFrom;
    double presence = 1;
    engine::Ref<engine::Node> glow;
    engine::Vec3 targetScale = engine::kOne;
    engine::Vec3 glowScale = engine::kOne;
};
