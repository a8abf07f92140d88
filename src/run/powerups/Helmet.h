#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "presentation/sound/AudioClipInfo.h"
#include "progression/helmets/HelmAbility.h"
#include "progression/helmets/Helmets.h"
#include "run/powerups/CharacterAttachment.h"

class Character;
class Game;
class LongMagnet;

/// The hovering helmet that a double tap boards, spending one. It lends the runner its abilities, and takes one fatal
/// hit for him: it bursts, clears the track ahead and throws him up.
class Helmet final : public CharacterAttachment {
public:
    using HelmAbility = ::HelmAbility;

    struct HelmetSelection {
        /// An ability, with the models that show it.
        struct CustomSet {
            static void Describe(engine::Type<CustomSet>& type);

            HelmAbility ability = HelmAbility::None;
            engine::Ref<engine::Node> moduleModel;
            engine::Ref<engine::Node> VanityFx;
            engine::Ref<engine::Node> VanityMenuFx;
            /// Whether the helmet's own set is worn along with this one.
            bool useDefaultmodel = true;
        };

        static void Describe(engine::Type<HelmetSelection>& type);

        Helmets::HelmType helmType = Helmets::HelmType::notset;
        engine::Ref<engine::Node> helmetModel;
        /// The helmet's own set, then those of its two theme slots.
        std::vector<CustomSet> customSets;
    };
    using CustomSets = std::vector<HelmetSelection::CustomSet>;

    static void Describe(engine::Type<Helmet>& type);
    static engine::Ref<Helmet> Instance();

    engine::Routine RunEffect() override;
    /// Only hides the helmet: its effect is still stepped, and still takes a hit.
    void Pause() override;
    void Reset() override;
    void Resume() override;
    bool ShouldPauseInFlypack() const override { return true; }

    /// Off, cooled down, and waiting for the track to allow it again.
    void ResetState();
    void ResetAbilitys();
    void PlayCrashSound() const;
    void RaiseOnEndHelmet() { OnEndHelmet.Raise(); }

    Helmets::HelmType GetCurrentEquippedHelmet() const;
    /// The template of the equipped helmet. These three give nothing for a type without an entry.
    engine::Ref<engine::Node> GetHelmet() const;
    const CustomSets* GetCustomSets(Helmets::HelmType helmType) const;
    engine::Ref<engine::Node> GetCustomModel(Helmets::HelmType helmType, int set) const;

    bool IsJumper() const { return Has(HelmAbility::Jumper); }
    bool IsLowrider() const { return Has(HelmAbility::Lowrider); }
    bool IsHighSpeedHelm() const { return Has(HelmAbility::HighSpeed); }
    bool IsSpeedHelm() const { return Has(HelmAbility::Speed); }
    bool IsDoubleJump() const { return Has(HelmAbility::DoubleJump); }
    bool IsGlider() const { return Has(HelmAbility::Glider); }
    bool IsTeleporter() const { return Has(HelmAbility::Teleport); }
    bool IsVanity() const { return Has(HelmAbility::Vanity); }
    /// No ability gives a vertical take-off.
    bool IsVTol() const { return false; }

    /// With the model that is worn.
    engine::Event<engine::Ref<engine::Node>, const std::vector<HelmAbility>&> OnSwitchToHelmet;
    engine::Event<> OnEndHelmet;
    /// How the runner goes on when the helmet has gone.
    engine::Event<> OnRun;
    engine::Event<> OnJump;
    engine::Event<> OnJumpFromWater;
    engine::Event<> OnSpeedStart;
    engine::Event<> OnSpeedEnd;

    std::vector<HelmetSelection> HelmetSelector;
    /// The pause between a burst and the recovery, which also lengthens the cool-down.
    double WaitForParticlesDelay = 0;

    bool isActive = false;
    bool isInCooldown = false;
    /// Given by the track's `Tutorial` volumes, and taken back after each use.
    bool isAllowed = false;

private:
    void Created() override;
    void CheckContent() const override;
    const HelmetSelection* SelectionOf(Helmets::HelmType helmType) const;

    bool MayStart() const;
    void Prepare();
    void End();
    void Expire();
    engine::Routine Burst();
    void ShowRoot(bool shown);

    bool Has(HelmAbility ability) const;
    void SetupAbilitys();
    void Apply(HelmAbility ability);
    void Undo(HelmAbility ability);

    AudioClipInfo powerDownSound;
    AudioClipInfo CrashSound;
    AudioClipInfo StartSound;
    /// After a burst: the track that is cleared, and that over which no hit is fatal; both at the starting speed.
    double RemoveObstaclesDistance = 250;
    double slowMotionDistance = 90;

    engine::Ref<Game> game;
    engine::Ref<Character> character;
    engine::Ref<LongMagnet> longMagnet;
    engine::Ref<engine::Node> helm;
    std::vector<HelmAbility> abilities;
};
