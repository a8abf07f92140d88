#pragma once

#include "engine/core/KeyedCurve.h"
#include "presentation/runner/RunnerClips.h"
#include "progression/helmets/HelmAbility.h"
#include "run/character/CharacterTerms.h"

namespace engine {
class ClipPlayer;
class ClipState;
}  // namespace engine
class Character;
class CharacterModel;
class CharacterRenderingEffects;
class Game;
class Helmet;
class HelmetRendering;

/// The runner as the player sees him. It owns his model and effects, keeps the clip table in step with his mode (on
/// foot, helmet, jetpack, pogo stick), and answers each event of the run with a clip.
class CharacterRendering final : public engine::Component, public RunnerClips {
public:
    static void Describe(engine::Type<CharacterRendering>& type);
    static engine::Ref<CharacterRendering> Instance();

    /// Called once, by the character's own initialisation.
    void Initialize();
    /// Keeps the run clip going; the running state calls it every frame.
    void OnRun();

    engine::Ref<CharacterModel> characterModel;
    engine::Ref<engine::ClipPlayer> characterAnimation;
    Animations animations;

private:
    using Abilities = std::vector<HelmAbility>;

    void Subscribe();
    /// Registers the clips with the runner's player, and gives their names.
    Names InitializeClips(const Clips& clips);

    // The modes.
    void OnSwitchToRunning();
    void OnSwitchToSuperShoes();
    void SuperShoesOnStop();
    void OnSwitchToFlypack(bool isHeadStart);
    void FlypackOnStop();
    void SpringJumpOnStart();
    void SpringJumpOnHangtime();
    void SpringJumpOnStop();
    void ReturnFromFlight();
    void IsInGame_OnChange(bool isInGame);
    void OnSwitchToHelmet(engine::Ref<engine::Node> newHelmet, const Abilities& abilities);
    void ToggleCustomHelmet(engine::Ref<engine::Node> newHelmet, const Abilities& abilities);
    void OnChangeIsGrounded(bool isGrounded);
    void ResetCharacter();

    // The reactions.
    void OnJump();
    void OnHangtime();
    void OnLanding(engine::Ref<engine::Node> characterTransform);
    void OnRoll() { StartRoutine(Roll()); }
    engine::Routine Roll();
    void OverrideRollTransition();
    void EndRollAnim();
    void OnChangeTrack(CharacterTerms::OnChangeTrackDirection direction);
    void Blink();
    void OnStumble(CharacterTerms::StumbleType stumbleType, CharacterTerms::StumbleHorizontalHit horizontalHit,
                   CharacterTerms::StumbleVerticalHit verticalHit, const std::string& colliderName);
    std::string StumbleClip(const std::string& onFoot) const;
    void Trip(const std::string& clip);
    void BrushSide(CharacterTerms::StumbleHorizontalHit side);
    void Glance(CharacterTerms::StumbleHorizontalHit side);
    void Board();
    void OnHitByTrain();
    void OnFallIntoWater();
    void OnGameOver();
    void OnCatchPlayer(const std::string& currentCharacterCaught, double catchUpTime, double waitTimeBeforeScreen);
    engine::Routine BlendInCatch(double delay);
    void OnIntroRun();
    void OnRevive();
    void OnStageMenuSequence();
    void OnTutorialMoveBackToCheckPoint(double duration);
    void OnTutorialStartFromCheckPoint();
    void HandleOnTurboHeadstart(int count);
    void Boost(double t);
    void HideThrusters();
    void SpringJumpOnFlyAheadStart();
    void FlypackOnFlyAheadUpdate(double ratio);

    /// The runner's state of that name. A missing clip is logged.
    engine::Ref<engine::ClipState> Clip(const std::string& name) const;
    void Play(const std::string& name);
    /// The mirrored forms drive the helmet's player too, while one is worn.
    void Fade(const std::string& name, double seconds);
    void FadeMirrored(const std::string& name, double seconds);
    void Queue(const std::string& name, double seconds);
    void QueueMirrored(const std::string& name, double seconds) { QueueMirrored(name, seconds, seconds); }
    void QueueMirrored(const std::string& name, double seconds, double helmetSeconds);
    std::string GetHelmetAnimationName(const std::string& animationName) const;
    /// Sets the clip's speed, to the game's unless `steady`, and hands its name back.
    std::string Paced(std::string name, bool steady);
    bool IsGrinding() const;
    bool IsHelmetBursting() const;
    /// How long the run takes to come back after a sideways move.
    double RecoveryFade() const;

    AnimationClipLists defaultAnimations;
    JetpackClips jetpackAnimations;
    SuperSneaksClips SuperShoesAnimations;
    PogostickClips pogostickClips;
    engine::KeyedCurve jetpackParticleOffsetCurve;
    engine::Ref<engine::Node> characterModelTemplate;
    engine::Ref<engine::Node> characterRenderingEffectsTemplate;

    engine::Ref<Game> game;
    engine::Ref<Character> character;
    engine::Ref<Helmet> helmet;
    engine::Ref<CharacterRenderingEffects> characterRenderingEffects;

    engine::Ref<engine::Node> currentHelmet;
    Abilities currentHelmAbilities;
    engine::Ref<engine::ClipPlayer> helmetAnimation;
    engine::Ref<HelmetRendering> helmetRendering;
    /// That of the first helmet, whose sets stand in for any that another leaves empty.
    engine::Ref<HelmetRendering> defaultHelmetRendering;

    std::string hangtimeAnimation;
    bool isRolling = false;
    engine::Routine blink;
    engine::Ref<engine::ClipState> caught;
    engine::Vec3 effectInitRot = engine::kZero;
    engine::Vec3 effectInitScale = engine::kOne;
};
