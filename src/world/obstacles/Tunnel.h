#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

/// A trigger around a tunnel or a staircase. It tells the running state, and on stairs it fades the sky.
class Tunnel final : public engine::Component {
public:
    ENGINE_MEMBER_ENUM(TunnelType, Tunnel, Upstair, Downstair, None);

    static void Describe(engine::Type<Tunnel>& description);

    /// The stair's height at a distance `z` into it.
    double GetYFromZ(double z) const;
    double GetDeltaY(double deltaZ) const { return slope * deltaZ; }
    double GetEndY() const;

    TunnelType type = TunnelType::Tunnel;
    engine::Ref<engine::Node> start;
    engine::Ref<engine::Node> end;
    /// Where the sky's fade ends on the way down, and begins on the way up.
    engine::Ref<engine::Node> fadeInOut;

private:
    void Created() override;
    void TriggerEntered(engine::Collider& other) override;
    void TriggerExited(engine::Collider& other) override;
    void StartSkyFade(engine::Ref<engine::Node> first, engine::Ref<engine::Node> last, double fromRate, double toRate);
    engine::Routine FadeSky(double startZ, double fadeDistance, double fromRate, double toRate);
    void HandleStageMenu();

    double tunnelLength = 0;
    double slope = 0;
    bool inTunnel = false;
    bool hasFadedSky = false;
};
