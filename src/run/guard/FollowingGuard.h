#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "foundation/motion/SmoothDamp.h"
#include "run/character/CharacterTerms.h"

namespace engine {
class AudioSource;
class AnimationClip;
class ClipPlayer;
class Renderer;
}  // namespace engine

class Character;
class Game;

/// The guard at the runner's heels. He makes each of the runner's moves where the runner made it, closes in at a
/// stumble and falls back when it is over.
class FollowingGuard final : public engine::Component {
public:
    using Clips = std::vector<std::shared_ptr<engine::AnimationClip>>;

    /// One clip of a kind is drawn each time.
    struct DefaultAnimations {
        static void Describe(engine::Type<DefaultAnimations>& type);

        Clips introGuard;
        Clips runGuard;
        Clips jumpGuard;
        Clips dodgeLeftGuard;
        Clips dodgeRigthGuard;
        Clips rollGuard;
        Clips catchupGuard;
    };
    struct CatchAnimationSet {
        static void Describe(engine::Type<CatchAnimationSet>& type);

        std::shared_ptr<engine::AnimationClip> avatar;
        std::shared_ptr<engine::AnimationClip> guard;
        /// When the guard gets hold of the runner, in frames at 25 a second.
        double catchAvatarAnimationPlayOffset = 0;
        double waitTimeBeforeScreen = 0;
    };

    static void Describe(engine::Type<FollowingGuard>& type);
    static engine::Ref<FollowingGuard> Instance();

    void Restart(bool close);
    void CatchUp() { CatchUp(catchUpDuration); }
    void CatchUp(double duration);
    void ResetCatchUp() { ResetCatchUp(resetCatchUpDuration); }
    void ResetCatchUp(double duration);
    void ShowEnemies(bool visible);
    void Jump(double delay);

    /// The scenes that open and close a run, which content binds to the run's cues.
    void PlayIntro();
    void CatchPlayer();
    void HitByTrainSequence();
    void FallIntoWater();
    /// Undoes any of the last three, for a run that goes on.
    void ReleasePlayer();
    /// Takes his place behind the runner, with nothing left of the last run.
    void StandBy();
    void ResetModelRootPosition();
    void MuteProximityLoop();

    double distance() const { return distanceToCharacter; }

    /// With the runner's clip, the seconds until it is due, and the set's `waitTimeBeforeScreen`.
    engine::Event<const std::string&, double, double> OnCatchPlayer;
    bool isShowing = false;

private:
    void Created() override { Initialize(); }
    void Enabled() override;
    void Disabled() override;
    void LateStep() override;

    void Initialize();
    void RegisterClips();
    void TakeRunnersGround();
    double Lag() const;
    static std::string AnyOf(const Clips& clips);
    void QueueRun(double fadeTime = 0.2);

    void HandleJump() { Jump(Lag()); }
    void HandleRoll() { StartRoutine(DropAfter(Lag())); }
    void HandleRollGuard();
    void HandleChangeTrack(CharacterTerms::OnChangeTrackDirection direction);
    void HandlePause(bool paused);
    engine::Routine JumpAfter(double delay);
    engine::Routine DropAfter(double delay);
    engine::Routine FallSilent(double duration);
    engine::Routine MoveTo(double distance, double duration);
    engine::Routine FadeLoop(double from, double to, double duration);

    void BeginEnding();
    engine::Routine CloseOnRunner(double duration);
    engine::Routine RunIntoTrain();
    engine::Routine RunIntoWater();

    DefaultAnimations defaultAnimations;
    double distanceToCharacterMin = 10;
    double distanceToCharacterMax = 50;
    double catchUpDuration = 0.7;
    double resetCatchUpDuration = 1.5;
    double lastGroundedSmoothTime = 0.3;
    double xSmoothTime = 0.1;
    double gravity = 200;
    engine::Ref<engine::ClipPlayer> guardAnimation;
    std::vector<CatchAnimationSet> caughtLeft;
    /// Outside `caughtLeft`, a set is drawn.
    int debugCatchAnimationToPlay = -1;
    /// The figures of the group.
    std::vector<engine::Ref<engine::Node>> enemies;
    double guardProximityLoopVolume = 0.9;

    engine::Ref<Game> game;
    engine::Ref<Character> character;
    engine::Ref<engine::AudioSource> proximityLoop;
    std::vector<engine::Ref<engine::Renderer>> enemyRenderers;
    std::vector<engine::Vec3> enemiesStartPos;

    SmoothDampFloat x{0, 0};
    double y = 0;
    double verticalSpeed = 0;
    double lastGroundedSmooth = 0;
    double lastGroundedVelocity = 0;
    double distanceToCharacter = 0;
    bool closeToCharacter = false;
    bool caught = false;
    bool pausedLoop = false;
    /// Where the runner lay before a train pressed him into the track.
    std::optional<engine::Vec3> runnerSunkFrom;
};
