#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "foundation/motion/myTween.h"
#include "run/character/CharacterCamera.h"
#include "run/game/Game.h"
#include "run/game/SaveMeManager.h"
#include "run/states/Running.h"
#include "world/track/Track.h"

using namespace engine;

double Game::GetDuration() const { return Time::now() - startTime; }

double Game::Speed(double t, const SpeedInfo& info) const {
    return t < speed.rampUpDuration ? info.min + (info.max - info.min) * t / speed.rampUpDuration : info.max;
}

double Game::SpeedNow() const { return Speed(Time::now() - internalStartTime, currentSpeedInfo); }

void Game::AdvanceSpeedRamp() {
    if (*SaveMeManager::IS_PURCHASE_RUNNING_INGAME || track->IsRunningOnTutorialTrack()) {
        startTime += Time::delta();
        internalStartTime += Time::delta();
    } else {
        currentLevelSpeed = SpeedNow();
    }
}

void Game::ActivateHighSpeed(std::string_view ability) {
    if (ability == "highSpeedhelm") selectedAbility = {highSpeedInfo, highSpeedFOV};
    if (ability == "speedhelm") selectedAbility = {hotrodSpeedInfo, speedFOV};
    if (!selectedAbility) return Log::Error("\"{}\" is no speed ability.", ability);

    StartSpeedBlend([this, fromLens = characterCamera->lens()](double t) {
        SetRampBetween(speed, selectedAbility->ramp, t);
        characterCamera->setLens(Lerp(fromLens, running->cameraFOV + selectedAbility->addedFOV, t));
    });
}

void Game::DeactivateHighSpeed() {
    if (!selectedAbility) return Log::Error("There is no speed ability to end.");

    StartSpeedBlend([this, fromLens = characterCamera->lens()](double t) {
        if (!IsInRunningMode() && !IsInFlypackMode()) return SnapToBaseSpeed();
        SetRampBetween(selectedAbility->ramp, speed, t);
        characterCamera->setLens(Lerp(fromLens, running->cameraFOV, t));
    });
}

void Game::StartSpeedBlend(std::function<void(double)> step) {
    speedBlend.Stop();
    speedBlend = StartRoutine(myTween::To(trasitionTime, std::move(step)));
}

void Game::SetRampBetween(const SpeedInfo& from, const SpeedInfo& to, double t) {
    currentSpeedInfo.min = Lerp(from.min, to.min, t);
    currentSpeedInfo.max = Lerp(from.max, to.max, t);
    OnSpeedChanged.Raise(SpeedNow());
}

void Game::SnapToBaseSpeed() {
    currentSpeedInfo = speed;
    OnSpeedChanged.Raise(Speed(0, currentSpeedInfo));
    characterCamera->setLens(running->cameraFOV);
}

/// A blend that was simply stopped would leave its half-way ramp to every later run.
void Game::CancelSpeedBlend() {
    if (!speedBlend.running()) return;
    speedBlend.Stop();
    SnapToBaseSpeed();
}
