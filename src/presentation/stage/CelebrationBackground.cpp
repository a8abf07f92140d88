/*
 * Controls a celebration backdrop and builds rings of copied objects. Show activates the backdrop
 * and sets its starting state, after which Step turns the root while rotation is on. The cloner
 * node can be moved and flipped to reverse the stripes. CelebrationClone does all its work once,
 * at creation, and leaves the copies as children of its node.
 */
#include "presentation/stage/CelebrationBackground.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Type.h"

using namespace engine;

namespace {

constexpr double kTurnSpeed = 45;  // Degrees a second.
constexpr Vec3 kStripesPlace{0, -20, 0};
constexpr Vec3 kInvertedStripesPlace{0, 100, 0};

}  // namespace

ENGINE_COMPONENT(CelebrationBackground);
ENGINE_COMPONENT(CelebrationClone);

void CelebrationBackground::Describe(Type<CelebrationBackground>& type) {
    type.Field("backgroundRoot", &CelebrationBackground::backgroundRoot)
        .Field("celebrationCloner", &CelebrationBackground::celebrationCloner)
        .Field("_celebrationAnimationCurve", &CelebrationBackground::_celebrationAnimationCurve)
        .Field("shouldRotate", &CelebrationBackground::shouldRotate);
}

void CelebrationBackground::Show(Quat rotation, bool shouldAnimateStripes, bool shouldRotateBackground) {
    setVisible(true);
    celebrationCloner->SetActive(shouldAnimateStripes);
    shouldRotate = shouldRotateBackground;
    backgroundRoot->setRotation(rotation);
    // Each Show resets the direction, so a caller who wants it inverted must ask after Show.
    InvertParticlesDirection(false);
}

bool CelebrationBackground::visible() const { return node().activeSelf(); }

void CelebrationBackground::setVisible(bool shown) { node().SetActive(shown); }

void CelebrationBackground::InvertParticlesDirection(bool invert) {
    // Place and rotation change together: the flipped stripes start at height 100 and are turned
    // by 180 degrees, the normal ones at -20.
    celebrationCloner->setLocalPosition(invert ? kInvertedStripesPlace : kStripesPlace);
    celebrationCloner->setLocalRotation(AngleAxis(invert ? 180 : 0, kForward));
}

void CelebrationBackground::SetParticleAnimationSpeed(double speed) {
    // Reaches only the systems found at this moment.
    for (const Ref<ParticleSystem>& particles : node().GetAllInChildren<ParticleSystem>())
        particles->playbackSpeed = speed;
}

void CelebrationBackground::Step() {
    if (!shouldRotate) return;
    // Scaling by the frame time makes the speed independent of the frame rate; a full turn takes 8
    // seconds.
    backgroundRoot->setLocalRotation(backgroundRoot->localRotation() * AngleAxis(kTurnSpeed * Time::delta(), kForward));
}

void CelebrationClone::Describe(Type<CelebrationClone>& type) {
    type.Field("_targetObject", &CelebrationClone::_targetObject)
        .Field("_copyCount", &CelebrationClone::_copyCount)
        .Field("_radius", &CelebrationClone::_radius)
        .Field("_axis", &CelebrationClone::_axis)
        .Field("_alignToCloner", &CelebrationClone::_alignToCloner)
        .Field("_destroyOriginal", &CelebrationClone::_destroyOriginal);
}

void CelebrationClone::Created() {
    if (!_targetObject) return;
    const CalcCircularPoint circle{_copyCount, _axis, _radius};
    for (int i = 0; i < _copyCount; ++i) {
        const Vec3 offset = circle.CalcCenterOffset(i);
        // The offset points from the centre to the copy, so its negative makes the copy look
        // inwards.
        const Quat rotation =
            _alignToCloner ? LookRotation(-offset, node().rotation() * kUp) : _targetObject->rotation();
        Node& copy = Scene::Clone(*_targetObject, node().position() + offset, rotation);
        copy.SetParent(node());
        // Set after parenting, so that the copy ends with the same local scale as the original.
        copy.setLocalScale(_targetObject->localScale());
    }
    // Has to wait for the loop, because each copy is cloned from this object. With a copy count of
    // zero the original is still destroyed.
    if (_destroyOriginal) _targetObject->Destroy();
}
