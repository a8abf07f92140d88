#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/utility/Records.h"

namespace engine {
class AnimationClip;
class ClipPlayer;
class SkinnedMeshRenderer;
}  // namespace engine

/// A pose, as values for single properties of a rig's bones.
struct AnimationClipData {
    static AnimationClipData Read(const engine::Reader& source);

    std::vector<ClipData> datas;
};

/// One character's skin set: its body, its outfits, and perhaps a fixed pose that it gives the rig when it is shown.
class CustomizeControl final : public engine::Component {
public:
    static void Describe(engine::Type<CustomizeControl>& type);

    /// Dresses the body in that outfit. An index out of range hides every outfit and leaves the body as it was.
    void ChangeSkin(int CustomIndx);
    /// Poses the rig by `clipdata`.
    void ResetTransform();
    /// The default look counts as one.
    int skinCount() const { return static_cast<int>(Skins.size()); }

    engine::Ref<engine::SkinnedMeshRenderer> body;

private:
    void Enabled() override;
    void Disabled() override;
    engine::Ref<engine::ClipPlayer> anim() const;

    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> Skins;
    AnimationClipData clipdata;
    /// Poses from `animClip` at `frame` / `totalFrame` seconds, in place of `clipdata`.
    bool adjustAnimation = false;
    std::shared_ptr<engine::AnimationClip> animClip;
    int frame = 0;
    int totalFrame = 0;
};

/// A rig holds every character's skin set at once; this shows one of them.
class CharacterCustomization final : public engine::Component {
public:
    struct CustomControl {
        static void Describe(engine::Type<CustomControl>& type);

        std::string name;
        engine::Ref<CustomizeControl> customSets;
    };

    static void Describe(engine::Type<CharacterCustomization>& type);

    /// Shows the set of that name in that outfit and hides the others. Gives its body, or none for an unknown name.
    static engine::Ref<engine::SkinnedMeshRenderer> Show(const std::vector<CustomControl>& sets,
                                                         const std::string& name, int themeIndex);
    engine::Ref<engine::SkinnedMeshRenderer> Customize(const std::string& name, int themeIndex) const {
        return Show(Customs, name, themeIndex);
    }
    /// Throws unless every character and outfit of the tables is among the sets.
    static void CheckAgainstTables(const std::vector<CustomControl>& sets);

private:
    void CheckContent() const override { CheckAgainstTables(Customs); }

    std::vector<CustomControl> Customs;
};

/// Binds further skinned meshes to a rig, by the names of their bones.
class AddChar final : public engine::Component {
public:
    static void Describe(engine::Type<AddChar>& type);

    void ResetBonesForAllchild();
    void ResetSkinnedMeshBones(engine::SkinnedMeshRenderer& childSkin);
    static engine::Ref<engine::Node> FindNameInChild(const std::string& name, engine::Node& parentRoot);

private:
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> childSkins;
    engine::Ref<engine::Node> parent;
};
