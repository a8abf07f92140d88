#pragma once

#include <string>

#include "engine/core/Event.h"
#include "presentation/helmets/TeleportPreview.h"
#include "progression/helmets/HelmAbility.h"
#include "progression/helmets/Helmets.h"

namespace engine {
class AnimationClip;
class ClipPlayer;
class ParticleSystem;
}  // namespace engine

/// Builds what the menus show of helmets: the models of the list, and the one that the menu's character rides, with
/// the signature move of each ability.
class HelmetModelPreviewFactory final : public engine::Component {
public:
    using Clip = std::shared_ptr<engine::AnimationClip>;

    struct HelmetModelMenuData {
        static void Describe(engine::Type<HelmetModelMenuData>& type);

        /// The helmet's `helmModelName`.
        std::string name;
        /// Its turn and lift in the list.
        engine::Vec3 eulerAngles = engine::kZero;
        double menuYPos = 0;
        /// Played once on mounting, and then the idle.
        Clip hangtimeClip;
        Clip runClip;
        engine::Ref<engine::Node> helmetModel;
        /// Stands for `helmetModel` in the list, if given.
        engine::Ref<engine::Node> helmetModelInScroll;
    };

    static void Describe(engine::Type<HelmetModelPreviewFactory>& type);
    static engine::Ref<HelmetModelPreviewFactory> Instance();

    /// A new holder with the helmet and its equipped themes inside; none for an unknown name.
    engine::Ref<engine::Node> GetHelmetModelForScroll(const std::string& name, Helmets::HelmType helmType) const;
    engine::Quat GetHelmetDefaultRotation(const std::string& name) const;

    /// Mounts the helmet, with the themes on display, on the character that `animation` moves.
    void ChangeHelmet(Helmets::HelmType helmType, engine::Ref<engine::Node> root, engine::ClipPlayer& animation,
                      bool updateAnimation, HelmAbility helmAbility);
    void PlaySignatureMove(HelmAbility ability, engine::ClipPlayer& animation, bool useLowrider);
    void ResetCharacter() { teleport.Reset(); }

    engine::Event<> OnOpenGlider;
    engine::Event<> OnCloseGlider;
    engine::Event<> OnSpeederStart;
    engine::Event<> OnSpeederEnd;

private:
    // The signature clips' events call these four.
    void OpenGlider() { OnOpenGlider.Raise(); }
    void CloseGlider() { OnCloseGlider.Raise(); }
    void TelehelmStart(double duration) { teleport.Vanish(duration, telehelmFXMaterial); }
    void TelehelmEnd(double duration) { teleport.Reappear(duration, *telehelmWarpTemplate); }

    void CheckContent() const override;
    const HelmetModelMenuData* Find(const std::string& name) const;
    Clip SignatureOf(HelmAbility ability) const;
    void QueueIdle(engine::ClipPlayer& animation, bool useLowrider) const;
    engine::Routine SpeederEvents(double waitTime);

    std::vector<HelmetModelMenuData> helmets;
    /// Of the models in the list.
    double scrollScale = 1;
    Clip jumperSignature, speederSignature, doublejumperSignature, lowriderSignature;
    Clip teleporterSignature, gliderSignature, vanitySignature;
    Clip lowriderRunIdle;
    engine::Ref<engine::Node> telehelmWarpTemplate;
    std::shared_ptr<engine::Material> telehelmFXMaterial;

    Clip currentIdleClip;
    TeleportPreview teleport{*this};
};

/// On a speeder's menu model: swaps its particles for streaks while the signature move plays.
class SpeederFXMenu final : public engine::Component {
public:
    static void Describe(engine::Type<SpeederFXMenu>& type);

private:
    void Created() override;
    void HandleOnSpeederStart() { SetSpeeding(true); }
    void HandleOnSpeederEnd() { SetSpeeding(false); }
    void SetSpeeding(bool speeding);

    std::vector<engine::Ref<engine::ParticleSystem>> _particleSystems;
    std::vector<engine::Ref<engine::Renderer>> _renderes;
    std::vector<engine::Ref<engine::Renderer>> _trailRenderes;
};
