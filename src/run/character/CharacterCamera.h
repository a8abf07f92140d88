#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

/// The run camera. The current run state says where it stands and looks; it follows at the frame's end, with a shake.
class CharacterCamera final : public engine::Component {
public:
    static void Describe(engine::Type<CharacterCamera>& type);
    static engine::Ref<CharacterCamera> Instance();

    /// A jolt that dies away.
    void Shake();
    /// One random offset, which stays until the next shake or `ResetShake`.
    void Shake(double intensity);
    void ResetShake() { shake = engine::kZero; }
    /// Widens the view by `multiplier` and narrows it again; ignored during another such pulse.
    void FOVGip(double time, double multiplier);
    /// Lifts the camera clear of a train that has run the runner over, and lets it down again.
    void Rise();
    void Settle();
    /// Ends every shake, pulse and lift.
    void StopEffects();

    /// The lens, in degrees divided by the picture's aspect to give the camera's vertical field of view.
    double lens() const;
    void setLens(double degrees);
    engine::Camera& camera() const;

    engine::Vec3 position = engine::kZero;
    engine::Vec3 target = engine::kZero;
    /// Along the track, over the last frame.
    double speed = 0;

private:
    void Created() override;
    void LateStep() override;

    engine::Routine pulse;
    engine::Vec3 shake = engine::kZero;
    engine::Vec3 diff = engine::kZero;
    double lift = 0;
    double liftWanted = 0;
    double lastZ = 0;
};
