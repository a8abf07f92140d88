#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

/// Brings a dead runner back, or lets the run go. Both happen on this component, since a revive stops every routine
/// of the run controller.
class Revive final : public engine::Component {
public:
    static void Describe(engine::Type<Revive>& type);
    static engine::Ref<Revive> Instance();

    /// Clears the track ahead, resumes the run and throws the runner up.
    engine::Routine ReviveNow();
    void SendRevive() { StartRoutine(ReviveNow()); }
    void SendSkipRevive();

    /// Just before and just after the run resumes.
    engine::Event<> OnRevive;
    engine::Event<> OnSwitchToRunning;

private:
    double WaitForParticlesDelay = 0.144;
    /// At the starting speed; more at higher ones.
    double RemoveObstaclesDistance = 250;
    engine::Ref<engine::ParticleSystem> reviveParticle;
};
