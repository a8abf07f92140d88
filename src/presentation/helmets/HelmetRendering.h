#pragma once

#include "presentation/runner/RunnerClips.h"
#include "progression/helmets/HelmAbility.h"

namespace engine {
class ClipPlayer;
}

/// The clips for riding a helmet. Each is a pair: one for the runner and, under the same name, one for the helmet.
struct RidingClips {
    struct AnimationPair {
        static void Describe(engine::Type<AnimationPair>& type);

        std::shared_ptr<engine::AnimationClip> characterAnimationClip;
        std::shared_ptr<engine::AnimationClip> helmetAnimationClip;
    };
    using Pairs = std::vector<AnimationPair>;

    /// What the helmet plays when the runner's clip has no partner.
    std::shared_ptr<engine::AnimationClip> defaultHelmetAnimation;
    Pairs runAnimations, landAnimations, jumpAnimations, hangtimeAnimations, rollAnimations;
    Pairs dodgeLeftAnimations, dodgeRightAnimations, grindAnimations, grindLandAnimations, getOnHelmAnimations;
    Pairs stumbleAnimations;
};

/// On a helmet's model: the clips that runner and helmet play while it is ridden.
class HelmetRendering final : public engine::Component, public RidingClips {
public:
    /// Sets that replace the helmet's own while it has that ability.
    struct AbilityAnimationList : RidingClips {
        static void Describe(engine::Type<AbilityAnimationList>& type);

        HelmAbility ability = HelmAbility::None;
        bool priority = false;
    };

    static void Describe(engine::Type<HelmetRendering>& type);

    /// Registers the clips with the two players and fills the riding slots of `table`. Each slot takes the ability's
    /// set, or else this helmet's, or else that of `fallback`.
    void Initialize(engine::ClipPlayer& avatarAnimation, engine::Ref<engine::ClipPlayer> helmetAnimation,
                    const RidingClips& fallback, RunnerClips::Animations& table,
                    const std::vector<HelmAbility>& abilities) const;

private:
    const RidingClips* ChooseAbilityList(const std::vector<HelmAbility>& abilities) const;

    std::vector<AbilityAnimationList> abilityAnimationLists;
};
