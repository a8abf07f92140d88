/*
 * Fills a runner's animation table with the clips for riding one helmet. `Initialize` first picks
 * at most one ability list, then decides for each set of clips whether it comes from that list,
 * from the helmet's own clips or from the fallback. The clips go to the avatar's and the helmet's
 * players, and the character clips' names go into the table. One array of sets drives both the
 * field descriptions and this filling, so the two stay in step.
 */
#include "presentation/helmets/HelmetRendering.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/scene/Type.h"

using namespace engine;

namespace {

using Table = RunnerClips::Animations;

// Ties a serialized field name to the list it fills and to the table entry that receives the
// names. A null `slot` means that the clips are added to the players but no names are stored.
struct Set {
    const char* field;
    RidingClips::Pairs RidingClips::*pairs;
    RunnerClips::Names Table::*slot;
};

// A new set needs a row here to be both described and initialized.
constexpr Set kSets[] = {
    {"runAnimations", &RidingClips::runAnimations, &Table::RUN},
    {"landAnimations", &RidingClips::landAnimations, &Table::LAND},
    {"jumpAnimations", &RidingClips::jumpAnimations, &Table::JUMP},
    {"hangtimeAnimations", &RidingClips::hangtimeAnimations, &Table::HANGTIME},
    {"rollAnimations", &RidingClips::rollAnimations, &Table::ROLL},
    {"dodgeLeftAnimations", &RidingClips::dodgeLeftAnimations, &Table::DODGE_LEFT},
    {"dodgeRightAnimations", &RidingClips::dodgeRightAnimations, &Table::DODGE_RIGHT},
    {"grindAnimations", &RidingClips::grindAnimations, &Table::GRIND},
    {"grindLandAnimations", &RidingClips::grindLandAnimations, nullptr},  // Found by a grind's name and "_land".
    {"getOnHelmAnimations", &RidingClips::getOnHelmAnimations, &Table::GET_ON_BOARD},
    {"stumbleAnimations", &RidingClips::stumbleAnimations, &Table::HELMET_STUMBLE},
};

template <class T>
Type<T>& DescribeSets(Type<T>& type) {
    for (const Set& set : kSets) type.Field(set.field, set.pairs);
    return type.Field("defaultHelmetAnimation", &RidingClips::defaultHelmetAnimation);
}

/// A helmet need have no player, and a pair no clip for it.
void AddClipsToAnimationComp(Ref<ClipPlayer> animation, const ClipAsset& clip) {
    if (animation) animation->AddClip(clip);
}

// Names keep the order of the pairs, so name i belongs to pair i. A pair without a character clip
// throws, since the name is taken from that clip.
RunnerClips::Names GetNamesAddAnimationClips(const RidingClips::Pairs& pairs, ClipPlayer& avatarAnimation,
                                             Ref<ClipPlayer> helmetAnimation) {
    RunnerClips::Names names;
    for (const RidingClips::AnimationPair& pair : pairs) {
        if (!pair.characterAnimationClip) throw Error("character cannot be null.");
        AddClipsToAnimationComp(avatarAnimation, pair.characterAnimationClip);
        AddClipsToAnimationComp(helmetAnimation, pair.helmetAnimationClip);
        names.push_back(pair.characterAnimationClip->name());
    }
    return names;
}

}  // namespace

ENGINE_COMPONENT(HelmetRendering);

void RidingClips::AnimationPair::Describe(Type<AnimationPair>& type) {
    type.Field("characterAnimationClip", &AnimationPair::characterAnimationClip)
        .Field("helmetAnimationClip", &AnimationPair::helmetAnimationClip);
}

void HelmetRendering::AbilityAnimationList::Describe(Type<AbilityAnimationList>& type) {
    DescribeSets(type)
        .Field("ability", &AbilityAnimationList::ability)
        .Field("priority", &AbilityAnimationList::priority);
}

void HelmetRendering::Describe(Type<HelmetRendering>& type) {
    DescribeSets(type).Field("abilityAnimationLists", &HelmetRendering::abilityAnimationLists);
}

void HelmetRendering::Initialize(ClipPlayer& avatarAnimation, Ref<ClipPlayer> helmetAnimation,
                                 const RidingClips& fallback, Table& table,
                                 const std::vector<HelmAbility>& abilities) const {
    // Only logged: the sets are still filled, each with its own length.
    if (hangtimeAnimations.size() != jumpAnimations.size()) {
        Log::Error("Lists of helmet jumps and helmet hangtime animations does not have the same length");
    }
    const RidingClips* chosen = ChooseAbilityList(abilities);
    for (const Set& set : kSets) {
        const auto offers = [&set](const RidingClips* clips) { return clips && !(clips->*set.pairs).empty(); };
        // Decided set by set. If the chosen list has only jumps, jumps come from it, while runs
        // come from the helmet's own clips or, if those are empty, from the fallback. The fallback
        // isn't tested, so an empty one gives an empty list of names.
        const RidingClips& source = offers(chosen) ? *chosen : offers(this) ? *this : fallback;
        RunnerClips::Names names = GetNamesAddAnimationClips(source.*set.pairs, avatarAnimation, helmetAnimation);
        if (set.slot) table.*set.slot = std::move(names);
    }
    // Without a default clip the table keeps the entry it had.
    if (!defaultHelmetAnimation) return;
    AddClipsToAnimationComp(helmetAnimation, defaultHelmetAnimation);
    table.DEFAULT_HELMET_ANIMATION = defaultHelmetAnimation->name();
}

// Among several lists the last that qualifies wins, so one for no ability has to come first.
const RidingClips* HelmetRendering::ChooseAbilityList(const std::vector<HelmAbility>& abilities) const {
    // Stays null when no list qualifies, and `Initialize` then goes on to the helmet's own clips.
    const RidingClips* chosen = nullptr;
    for (const AbilityAnimationList& list : abilityAnimationLists) {
        const bool worn = std::ranges::count(abilities, list.ability) > 0;
        const bool amongSeveral = (worn && list.priority) || list.ability == HelmAbility::None;
        // A lone list needs only a worn ability, and its `priority` is ignored. Among several,
        // take a `None` list followed by a `Jumper` list with priority: wearing `Jumper` picks the
        // second, but in the reverse order `None` would replace it.
        if (abilityAnimationLists.size() == 1 ? worn : amongSeveral) chosen = &list;
    }
    return chosen;
}
