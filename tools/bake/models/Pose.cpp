/*
 * Lays pose entries over one another into a map of stances by node name. Apply goes depth first:
 * the shared poses an entry uses, then its own changes, then the flip, so the later of two changes
 * to one value wins. Mirrored relies on MirroredName to swap the sides.
 */
#include "bake/models/Pose.h"

#include "bake/models/Rig.h"

namespace bake {

using engine::Vec3;

namespace {

constexpr std::string_view kBothSides = "both";
constexpr int kDeepest = 20;

/// A bare list is a rotation. What is not written stays as it was.
Stance Changed(Stance stance, const Yaml& change) {
    if (change.isList()) return {stance.position, change.Vector(), stance.scale};
    change.AllowOnly({"position", "rotation", "scale"});
    return {change["position"].Vector(stance.position), change["rotation"].Vector(stance.rotation),
            change["scale"].Vector(stance.scale)};
}

}  // namespace

// A reflection in x = 0 keeps the turn about x and reverses the other two: {10, 20, 30} becomes
// {10, -20, -30}.
Stance Stance::Mirrored() const { return {position * Vec3{-1, 1, 1}, rotation * Vec3{1, -1, -1}, scale}; }

void Pose::Apply(const Yaml& entry, const Catalogue& poses, int depth) {
    if (depth > kDeepest) entry.Fail("a pose uses itself");
    for (const Yaml& name : OneOrMany(entry["use"])) {
        const Yaml& shared = poses.Find(name);
        shared.AllowOnly({"params", "use", "with", "pose", "mirror"});
        Apply(WithArguments(shared, shared["params"] ? entry["with"] : Yaml{}), poses, depth + 1);
    }
    const Yaml changes = entry["pose"];
    for (const auto& [node, change] : changes.members()) {
        // "bothHand" changes rightHand from its present stance, then overwrites leftHand with the
        // mirror image, whatever was there.
        if (node.starts_with(kBothSides)) {
            const std::string right = "right" + node.substr(kBothSides.size());
            stances[right] = Changed(Of(right), change);
            stances[MirroredName(right)] = stances[right].Mirrored();
        } else {
            stances[node] = Changed(Of(node), change);
        }
    }
    // The flip takes in the whole pose, also stances laid before this entry.
    if (entry["mirror"].Flag(false)) *this = Mirrored();
}

Pose Pose::Mirrored() const {
    Pose mirrored;
    for (const auto& [node, stance] : stances) mirrored.stances[MirroredName(node)] = stance.Mirrored();
    return mirrored;
}

Stance Pose::Of(const std::string& node) const {
    const auto found = stances.find(node);
    return found == stances.end() ? Stance{} : found->second;
}

}  // namespace bake
