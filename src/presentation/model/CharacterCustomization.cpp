/*
 * Dresses a shared rig as one of several characters. Show() activates the set with the wanted
 * name, has its ChangeSkin() copy the chosen outfit's mesh and material to the set's body, and
 * returns that body. A set may also pose the rig when it is enabled, by single bone values or by a
 * clip held still. AddChar binds further meshes to a rig by bone name, and CheckAgainstTables()
 * compares the sets with the character tables.
 */
#include "presentation/model/CharacterCustomization.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Type.h"
#include "presentation/model/AvatarAnimations.h"
#include "progression/characters/CharacterThemes.h"

using namespace engine;

namespace {

/// Sets one component of a local position, rotation or scale, as in "m_LocalPosition.x". Other names do nothing.
void SetProperty(Node& bone, std::string_view name, double value) {
    const std::size_t dot = name.find('.');
    // Exactly one letter must follow the dot: in "m_LocalScale.y" the dot is at 12 and the length
    // is 14.
    if (dot == std::string_view::npos || dot + 2 != name.size()) return;
    const std::string_view property = name.substr(0, dot);
    // The "y" of that example gives 1. A letter outside the four gives npos, which fails the
    // `axis` tests below, so nothing is indexed with it.
    const std::size_t axis = std::string_view("xyzw").find(name.back());
    const auto with = [&](Vec3 vector) {
        vector[static_cast<int>(axis)] = value;
        return vector;
    };
    if (property == "m_LocalPosition" && axis < 3) bone.setLocalPosition(with(bone.localPosition()));
    if (property == "m_LocalScale" && axis < 3) bone.setLocalScale(with(bone.localScale()));
    if (property == "m_LocalRotation" && axis < 4) {
        // Replaces one part of the quaternion and keeps the other three, so a whole new rotation
        // takes up to four rows.
        Quat rotation = bone.localRotation();
        *std::array{&rotation.x, &rotation.y, &rotation.z, &rotation.w}[axis] = value;
        bone.setLocalRotation(rotation);
    }
}

}  // namespace

ENGINE_COMPONENT(CustomizeControl);
ENGINE_COMPONENT(CharacterCustomization);
ENGINE_COMPONENT(AddChar);

AnimationClipData AnimationClipData::Read(const Reader& source) {
    AnimationClipData data;
    for (const Reader& row : source.Items()) {
        data.datas.push_back({row["startValue"].Number(), row["path"].Text(), row["propertyName"].Text()});
    }
    return data;
}

void CustomizeControl::Describe(Type<CustomizeControl>& type) {
    type.Field("body", &CustomizeControl::body)
        .Field("Skins", &CustomizeControl::Skins)
        .Field("clipdata", &CustomizeControl::clipdata)
        .Field("adjustAnimation", &CustomizeControl::adjustAnimation)
        .Field("animClip", &CustomizeControl::animClip)
        .Field("frame", &CustomizeControl::frame)
        .Field("totalFrame", &CustomizeControl::totalFrame);
}

Ref<ClipPlayer> CustomizeControl::anim() const { return node().GetInParents<ClipPlayer>(); }

void CustomizeControl::Enabled() {
    // `animClip` also switches the fixed pose: without a clip, `clipdata` is not applied here
    // either.
    if (!animClip || !anim()) return;
    if (!adjustAnimation) return ResetTransform();
    ClipPlayer& player = *anim();
    player.AddClip(animClip);
    player.defaultClip = animClip;
    ClipState& pose = *player.State(animClip->name());
    // Frame 15 of 30 gives 0.5 seconds; without the cast the integer division would give 0. Speed
    // 0 then holds the pose.
    pose.time = totalFrame > 0 ? static_cast<double>(frame) / totalFrame : 0;
    pose.speed = 0;
    player.PlayDefault();
}

void CustomizeControl::Disabled() {
    if (animClip && adjustAnimation && anim()) anim()->RemoveClip(animClip->name());
}

void CustomizeControl::ResetTransform() {
    for (const ClipData& row : clipdata.datas) {
        if (const Ref<Node> bone = anim()->node().Find(row.path)) SetProperty(*bone, row.propertyName, row.startValue);
    }
}

void CustomizeControl::ChangeSkin(int CustomIndx) {
    // Runs before the range check, so that an index such as -1 hides them all.
    for (int i = 0; i < std::ssize(Skins); ++i) Skins[i]->node().SetActive(i == CustomIndx);
    if (CustomIndx < 0 || CustomIndx >= std::ssize(Skins)) return;

    // An outfit's cut and colours are in its mesh, so the body takes that along with the material.
    const SkinnedMeshRenderer& outfit = *Skins[CustomIndx];
    body->mesh = outfit.mesh;
    body->setSharedMaterial(outfit.sharedMaterial());
    // The closed eyes take the outfit's material too, or a blink would show the former one.
    if (const auto eyes = body->node().Get<AvatarEyeAnimation>()) eyes->ChangeMat(outfit.sharedMaterial());
}

void CharacterCustomization::CustomControl::Describe(Type<CustomControl>& type) {
    type.Field("name", &CustomControl::name).Field("customSets", &CustomControl::customSets);
}

void CharacterCustomization::Describe(Type<CharacterCustomization>& type) {
    type.Field("Customs", &CharacterCustomization::Customs);
}

Ref<SkinnedMeshRenderer> CharacterCustomization::Show(const std::vector<CustomControl>& sets, const std::string& name,
                                                      int themeIndex) {
    Ref<SkinnedMeshRenderer> body;
    for (const CustomControl& set : sets) {
        // The loop goes on after a match, since the other sets must be hidden. If two share the
        // name, the later one's body is returned.
        set.customSets->node().SetActive(set.name == name);
        if (set.name != name) continue;
        set.customSets->ChangeSkin(themeIndex);
        body = set.customSets->body;
    }
    return body;
}

void CharacterCustomization::CheckAgainstTables(const std::vector<CustomControl>& sets) {
    Characters::LoadFile();
    CharacterThemes::LoadFile();
    for (const auto& [character, record] : *Characters::characterData) {
        const auto set = std::ranges::find(sets, record.modelName, &CustomControl::name);
        if (set == sets.end() || !set->customSets) throw Error("there is no set for \"{}\"", record.modelName);
        // With 3 skins the valid outfits are 0 to 2, so a theme with index 3 would have no skin.
        // Only this first index is looked up, which relies on themes being numbered without gaps.
        const int firstMissing = set->customSets->skinCount();
        if (firstMissing == 0 || CharacterThemes::GetThemeForCharacter(character, firstMissing)) {
            throw Error("\"{}\" has no skin for outfit {}", record.modelName, firstMissing);
        }
    }
}

void AddChar::Describe(Type<AddChar>& type) {
    type.Field("childSkins", &AddChar::childSkins)
        .Field("parent", &AddChar::parent)
        .Message("ResetBonesForAllchild", &AddChar::ResetBonesForAllchild);
}

void AddChar::ResetBonesForAllchild() {
    for (const Ref<SkinnedMeshRenderer>& skin : childSkins) ResetSkinnedMeshBones(*skin);
}

void AddChar::ResetSkinnedMeshBones(SkinnedMeshRenderer& childSkin) {
    std::vector<Ref<Node>> bones = childSkin.bones();
    for (Ref<Node>& bone : bones) {
        // A skinned mesh refers to bones by their place in this list, so the order is kept and an
        // empty entry stays empty.
        if (bone) bone = FindNameInChild(bone->name(), *parent);
    }
    childSkin.rig = parent->Find("Bip001 Pelvis");
    childSkin.setBones(std::move(bones));
}

Ref<Node> AddChar::FindNameInChild(const std::string& name, Node& parentRoot) {
    return parentRoot.name() == name ? parentRoot : parentRoot.FindDescendant(name);
}
