/*
 * Runs an oncoming train's collider, its pass-by sound and its place in the list of active trains.
 * `Created` sets up the collider and the sound source; `OnActivate` and `OnDeactivate` then pair
 * up around each use, joining and leaving the list and the pause event. `Step` starts and stops
 * the sound by distance before it moves the train, and `ActivateAutoPilot` goes through the list.
 */
#include "world/obstacles/MovingTrain.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Type.h"
#include "run/game/Game.h"

using namespace engine;

namespace {

constexpr double kHalfCarLength = 30;
constexpr double kCenterHeight = 15.2;
constexpr Vec3 kRestingPlace{0, -100, 0};

// The pass-by sound plays between these distances of the runner from the meeting.
constexpr double kSoundStartDistance = 130;
constexpr double kSoundEndDistance = -230;

}  // namespace

ENGINE_COMPONENT(MovingTrain);

void MovingTrain::Describe(Type<MovingTrain>& type) {
    type.Base<Oncoming>()
        .Field("trainCount", &MovingTrain::trainCount)
        .Field("trianPassClip", &MovingTrain::trianPassClip);
}

void MovingTrain::Created() {
    if (!Prepare("No train child")) return;
    FitCollider();
    AddPassSource();
}

void MovingTrain::FitCollider() {
    // Runner and train close at their two speeds together, so he is past it in that much less track.
    const double closing = speed + 1;
    trainCollider = node().Get<BoxCollider>();
    // Divides the size it finds, so a second call would shrink the collider again. At speed 1 the
    // length halves, and 2 cars centre at 61 / 2 = 30.5.
    trainCollider->setSize(trainCollider->size() / Vec3{1, 1, closing});
    trainCollider->setCenter({0, kCenterHeight, (trainCount * kHalfCarLength + 1) / closing});
}

void MovingTrain::AddPassSource() {
    trainPassSource = node().Add<AudioSource>();
    trainPassSource->clip = trianPassClip;
    trainPassSource->loop = true;
    trainPassSource->pitch = 0.7;
    trainPassSource->volume = 0.5;
    trainPassSource->minDistance = 20;
    trainPassSource->maxDistance = 50;
}

void MovingTrain::OnActivate() {
    activeTrains->emplace_back(this);
    Game::Instance()->OnPauseChange.Subscribe(this, &MovingTrain::HandlePauseChange);
    // Armed afresh for each use, as `Step` spends it.
    startSound = true;
    Oncoming::OnActivate();
}

void MovingTrain::OnDeactivate() {
    Game::Instance()->OnPauseChange.Unsubscribe(this, &MovingTrain::HandlePauseChange);
    trainPassSource->Stop();
    std::erase(*activeTrains, Ref<MovingTrain>{this});
    Oncoming::OnDeactivate();
    traveller->setLocalPosition(kRestingPlace);
}

void MovingTrain::HandlePauseChange(bool paused) {
    if (paused && trainPassSource->isPlaying()) trainPassSource->Pause();
    // Resumes a sound that was paused; one not yet started stays silent.
    if (!paused && trainPassSource->isPaused()) trainPassSource->Play();
}

void MovingTrain::Step() {
    const double distance = DistanceAhead();
    // The distance is tested first, so the flag is not spent while the train is still far off.
    if (distance < kSoundStartDistance && std::exchange(startSound, false)) trainPassSource->Play();
    if (distance < kSoundEndDistance) trainPassSource->Stop();
    Travel();
}

void MovingTrain::ActivateAutoPilot() {
    for (const Ref<MovingTrain>& train : *activeTrains) {
        // Measured from the collider's lowest z, its end nearest an approaching runner.
        if (train->trainCollider->bounds().min.z - RunnerZ() < kAutoPilotActivationDistance) train->autoPilot = true;
    }
}
