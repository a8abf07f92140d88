#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ClassWide.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "foundation/utility/Variable.h"
#include "presentation/sound/AudioClipInfo.h"
#include "run/RunRecords.h"
#include "run/character/CharacterTerms.h"
#include "run/game/SwipeReader.h"
#include "run/powerups/CharacterAttachmentCollection.h"

namespace engine {
class CharacterController;
class ClipPlayer;
}  // namespace engine

class Character;
class CharacterCamera;
class CharacterRendering;
class CharacterState;
class Flypack;
class GameStats;
class Running;
class SpringJump;
class TopMenuAnimations;
class Track;

/// The run controller. Each frame it steps exactly one routine: a sequence of its own (menu, intro, death), or that of
/// the current run state. Such a routine is stepped whatever it waits for, so it only ever waits for the next frame.
class Game final : public engine::Component {
public:
    /// A linear ramp of the level's speed, in units per second.
    struct SpeedInfo {
        static void Describe(engine::Type<SpeedInfo>& type);

        double min = 110;
        double max = 220;
        double rampUpDuration = 200;
    };
    struct SwipeInfo {
        static void Describe(engine::Type<SwipeInfo>& type);

        /// Measured in the world, 2 units in front of the camera.
        double distanceMin = 0.1;
        /// Not the window of a double tap, which is fixed.
        double doubleTapDuration = 0.3;
    };

    static void Describe(engine::Type<Game>& type);
    static engine::Ref<Game> Instance();
    static engine::Ref<engine::CharacterController> Charactercontroller();

    /// Leads from any phase back to the menu.
    void StartTopMenu();
    void StartNewRun(bool duel = false);
    void StageMenuSequence();
    void PlayStartClip();
    void TriggerPause(bool pauseGame);
    bool isPaused() const { return paused; }
    /// Seconds since the run began, without those for which the speed ramp stood still.
    double GetDuration() const;
    double ElapsedGameTime() const { return elapsedGameTime; }

    /// Makes the state current and its routine the one stepped. With no state, the routine stays as it is.
    void ChangeState(engine::Ref<CharacterState> state);
    void ChangeState(engine::Ref<CharacterState> state, engine::Routine thread);
    /// Empty in the menu, the intro and death.
    engine::Ref<CharacterState> characterState() const { return currentState; }
    bool IsInRunningMode() const;
    bool IsInFlypackMode() const;
    bool IsInSpringJumpMode() const;
    /// The jetpack or the pogo stick carries the runner.
    bool IsInFlight() const { return IsInFlypackMode() || IsInSpringJumpMode(); }

    /// What each run state calls every frame.
    void HandleControls();
    void LayTrackChunks();
    void UpdateMeters();
    void ResetHandleControls() { swipeReader.ForgetTaps(); }
    /// S gives the super shoes, M the magnet, and X ends every power-up. For a developer to call each frame; the game
    /// itself never does.
    void HandleDeveloperKeys();

    /// A dead runner starts no flight.
    void ActivateJetpack();
    void StartFlypack();
    void PickupFlypack();
    void StartSpringJump(bool willShowPickup);
    void PickupPogostick(bool willShowPickup);
    /// The headstart button: starts a headstart, or takes a flight to its next turbo level.
    void Megaheadstart();

    CharacterAttachmentCollection& Attachment() { return attachment; }
    bool HasSuperShoes() const;

    /// The speed `t` seconds along that ramp, whose length is always that of `speed`.
    double Speed(double t, const SpeedInfo& info) const;
    double NormalizedGameSpeed() const { return currentSpeed / speed.min; }
    /// Moves the speed ramp on by that many seconds.
    void ChangeCurrentSpeed(double timeOffset) { internalStartTime -= timeOffset; }
    /// Blends to the ramp and lens of a helmet's speed ability, "highSpeedhelm" or "speedhelm", and back.
    void ActivateHighSpeed(std::string_view ability);
    void DeactivateHighSpeed();
    double HighSpeedFOV() const { return highSpeedFOV; }
    double SpeedFOV() const { return speedFOV; }

    /// Ends the run, unless a helmet takes the blow or the tutorial gives another try.
    void Die();
    void Revive();
    engine::Routine SkipRevive();
    CharacterTerms::CriticalHitType HitType() const { return hitType; }
    /// For whoever brings the runner back from a fatal hit, so that its kind can't colour a later one.
    void ForgetHit() { hitType = CharacterTerms::CriticalHitType::Train; }

    engine::Event<GameStats&> OnGameOver;
    engine::Event<bool> OnPauseChange;
    engine::Event<> OnStageMenuSequence;
    engine::Event<> OnIntroRun;
    /// At each step of a helmet's speed blend.
    engine::Event<double> OnSpeedChanged;
    /// With the turbo level.
    engine::Event<int> OnTurboHeadstartInput;
    static inline engine::ClassWide<engine::Event<>> OnGameStarted;
    static inline engine::ClassWide<engine::Event<>> OnGameEnded;
    static inline engine::ClassWide<engine::Event<>> OnMenuScreenShown;
    Variable<bool> IsInGame;
    Variable<bool> IsInTopMenu;

    /// Kept for the screens: a character on trial for one run, with the one to go back to, and whose turn it is among
    /// the coin box's video offers.
    static inline engine::ClassWide<bool> IsTestChar{false};
    static inline engine::ClassWide<int> preCharacter{0};
    static inline engine::ClassWide<int> preCharacterSkin{0};
    static inline engine::ClassWide<bool> coinandkey{true};
    bool wasButtonClicked = false;
    /// Raised at the end of each intro, and lowered by the display once it has made its offers.
    bool isReadyForSlideinPowerups = false;

    double distancePerMeter = 8;
    SpeedInfo speed;

    engine::Ref<Character> character;
    engine::Ref<CharacterRendering> characterRendering;
    engine::Ref<engine::ClipPlayer> characterAnimation;
    engine::Ref<CharacterCamera> characterCamera;
    engine::Ref<Track> track;
    engine::Ref<Running> running;
    engine::Ref<Flypack> flypack;
    engine::Ref<SpringJump> springJump;

    /// The ramp's value, and the speed at which the current state moves the runner.
    double currentLevelSpeed = 30;
    double currentSpeed = 0;
    int springJumpsLeft = 0;
    bool isDead = false;
    bool awakeDone = false;

private:
    struct SpeedAbility {
        SpeedInfo ramp;
        double addedFOV;
    };

    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void Started() override;
    void Step() override;

    void AdvanceSpeedRamp();
    double SpeedNow() const;
    void StartSpeedBlend(std::function<void(double)> step);
    void SetRampBetween(const SpeedInfo& from, const SpeedInfo& to, double t);
    void SnapToBaseSpeed();
    void CancelSpeedBlend();

    void OnVideoWatched(int rewardId);
    engine::Routine OfferFreeReward(int rewardId);
    engine::Routine ReviveForVideo();

    engine::Routine GameIntro();
    engine::Routine TopMenu();
    engine::Routine Intro();
    void ResetForRun();
    engine::ClipPlayer& cameraRig() const;
    engine::Routine BackToCheckPointSequence();

    void HandleCriticalHit(CharacterTerms::CriticalHitType kind);
    void HandleStumble();
    void EndRun();
    void StopOwnRoutines();
    engine::Routine StumbleDeathSequence();
    engine::Routine SwitchToDieStateWhenGrounded();
    engine::Routine DieSequence();
    engine::Routine DelayGameOverScreen();

    SwipeInfo swipe;
    SpeedInfo highSpeedInfo;
    double highSpeedFOV = 10;
    SpeedInfo hotrodSpeedInfo;
    double speedFOV = 5;
    double trasitionTime = 1;
    double backToCheckpointDelayTime = 0.7;
    double backToCheckpointZoomTime = 1;
    /// The jumps chained after the one that a pogo stick gives.
    int springLevel = 0;
    AudioClipInfo DieSound;

    engine::Ref<TopMenuAnimations> topMenu;
    CharacterAttachmentCollection attachment;
    SwipeReader swipeReader;

    engine::Routine currentThread;
    engine::Ref<CharacterState> currentState;
    engine::Routine checkpointReturn;
    engine::Routine speedBlend;
    SpeedInfo currentSpeedInfo;
    std::optional<SpeedAbility> selectedAbility;
    double startTime = 0;
    /// The origin of the speed ramp.
    double internalStartTime = 0;
    double elapsedGameTime = 0;
    CharacterTerms::CriticalHitType hitType = CharacterTerms::CriticalHitType::Train;
    bool paused = false;
};
