/*
 * Flattens a nested node template into a list of bones, appending each bone before its children so
 * that they can refer to it by index, and finds bones by name.
 */
#include "bake/models/Rig.h"

namespace bake {
namespace {

void ReadBones(const Yaml& list, int parent, Rig& rig) {
    for (const Yaml& bone : list.items()) {
        bone.AllowOnly({"name", "position", "scale", "children"});
        const Yaml name = bone.Required("name");
        // Names must be unique, since Find gives the first match only.
        if (rig.Find(name.Text()) >= 0) name.Fail("there is another bone \"{}\"", name.Text());
        const engine::Vec3 position = bone["position"].Vector(engine::kZero);
        // Rest positions simply add up, without turn or scale: a child at {0, 0.5, 0} under a
        // parent at {0, 1, 0} lands at {0, 1.5, 0}.
        const engine::Vec3 origin = parent < 0 ? engine::kZero : rig.bones[parent].modelPosition;
        rig.bones.push_back({name.Text(), parent, position, origin + position, bone["scale"].Vector(engine::kOne)});
        ReadBones(bone["children"], std::ssize(rig.bones) - 1, rig);
    }
}

}  // namespace

Rig Rig::Read(const Yaml& tree) {
    Rig rig;
    ReadBones(tree.Required("children"), -1, rig);
    return rig;
}

int Rig::Find(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found == bones.end() ? -1 : found - bones.begin();
}

std::string MirroredName(const std::string& name) {
    constexpr std::string_view kLeft = "left";
    constexpr std::string_view kRight = "right";
    if (name.starts_with(kLeft)) return std::string(kRight) + name.substr(kLeft.size());
    if (name.starts_with(kRight)) return std::string(kLeft) + name.substr(kRight.size());
    return name;
}

}  // namespace bake
