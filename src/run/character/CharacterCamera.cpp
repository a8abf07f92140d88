/*
 * Places the camera once a frame in `LateStep`, from the `position` and `target` that other code
 * writes. Shake and lift are kept apart and added there, so those two fields never pick up an
 * effect. The pulse works on the lens directly.
 */
#include "run/character/CharacterCamera.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Type.h"
#include "foundation/motion/myTween.h"

using namespace engine;

namespace {

constexpr double kShakeTime = 0.3;
constexpr double kShakeIntensity = 100;
constexpr double kLiftOverTrain = 30;
/// Shares of the way that are left after a second.
constexpr double kRiseLag = 1e-5;
constexpr double kSettleLag = 1e-2;

Vec3 InsideUnitSphere() {
    while (true) {
        const Vec3 point{Random::Range(-1.0, 1.0), Random::Range(-1.0, 1.0), Random::Range(-1.0, 1.0)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

}  // namespace

ENGINE_COMPONENT(CharacterCamera);

void CharacterCamera::Describe(Type<CharacterCamera>& type) {
    type.Message("Rise", &CharacterCamera::Rise).Message("Settle", &CharacterCamera::Settle);
}

Ref<CharacterCamera> CharacterCamera::Instance() { return SceneInstance<CharacterCamera>(); }

void CharacterCamera::Created() { lastZ = node().position().z; }

void CharacterCamera::LateStep() {
    // The share left is raised to the frame's time, which makes the easing independent of the
    // frame rate. Rising to 30, half a second leaves 0.3% of the way; settling, it still leaves
    // 10%, or 3 units.
    lift = Lerp(liftWanted, lift, std::pow(liftWanted > lift ? kRiseLag : kSettleLag, Time::delta()));
    node().setPosition(position + shake + kUp * lift);
    node().LookAt(target + shake + kUp * (lift / 2));
    // Measured on the unshaken `position`; a frame without time would divide by zero, so it counts
    // as standing still.
    speed = Time::delta() > 0 ? (position.z - lastZ) / Time::delta() : 0;
    lastZ = position.z;
}

void CharacterCamera::Shake() {
    diff = kZero;
    StartRoutine(myTween::To(kShakeTime, [this](double t) {
        diff += InsideUnitSphere();
        shake = diff * (1 - t) * kShakeIntensity * Time::delta();
    }));
}

void CharacterCamera::Shake(double intensity) { shake = InsideUnitSphere() * intensity * Time::delta(); }

void CharacterCamera::FOVGip(double time, double multiplier) {
    if (pulse.running()) return;
    pulse = StartRoutine(myTween::To(time, [this, from = lens(), multiplier](double t) {
        // The weight runs 1, 0, 1, so a lens of 60 with a multiplier of 1.2 passes 66 at a
        // quarter, peaks at 72 halfway and ends on 60.
        setLens(Lerp(from * multiplier, from, std::abs(2 * t - 1)));
    }));
}

void CharacterCamera::Rise() { liftWanted = kLiftOverTrain; }

void CharacterCamera::Settle() { liftWanted = 0; }

void CharacterCamera::StopEffects() {
    lift = liftWanted = 0;
    StopAllRoutines();
    ResetShake();
}

Camera& CharacterCamera::camera() const { return *node().Get<Camera>(); }

double CharacterCamera::lens() const { return camera().fieldOfView * camera().aspect(); }

void CharacterCamera::setLens(double degrees) { camera().fieldOfView = degrees / camera().aspect(); }
