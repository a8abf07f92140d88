/*
 * Puts meshes into the draw list in three ways: rigidly at a node, bent by bones, or merged from
 * many renderers into one. The skinned renderer falls back to the rigid path when its mesh has no
 * joints; otherwise `bones` finds a node for each joint, and both its bounds and its drawing go
 * through `JointMatrix`. The merged one does its work once, in `Created`, and then draws as a
 * rigid mesh.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Atmosphere.h"
#include "engine/render/DrawList.h"
#include "engine/render/GroundShadow.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Type.h"

namespace engine {

ENGINE_COMPONENT(MeshRenderer);
ENGINE_COMPONENT(SkinnedMeshRenderer);
ENGINE_COMPONENT(MergedMeshRenderer);

namespace {

/// How far limbs may reach, against the size of the bind pose.
constexpr double kPoseReach = 2.5;
/// The sine of the sun's height below which a shadow would be too long to draw.
constexpr double kLowestSun = 0.2;

// Climbs to the ancestor and multiplies the local matrices on the way back down. The node must be
// the ancestor itself or lie beneath it, as the climb ends nowhere else.
Mat4 RelativeTo(const Node& ancestor, const Node& node) {
    if (&node == &ancestor) return Mat4{1};
    return RelativeTo(ancestor, *node.parent()) *
           Compose(node.localPosition(), node.localRotation(), node.localScale());
}

}  // namespace

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Base<Renderer>().Field("mesh", &MeshRenderer::mesh).Field("groundShadow", &MeshRenderer::groundShadow);
}

std::optional<Bounds> MeshRenderer::bounds() const {
    const Mat4 toWorld = WorldMatrixOf(node());
    if (!mesh) return Transformed(toWorld, Bounds{});
    Bounds box = Transformed(toWorld, mesh->bounds);
    if (groundShadow > 0) {
        const Vec3 origin = node().position();
        box.Include(origin + GroundShadow::Cast(box.max - origin, Atmosphere::Instance().towardSun));
    }
    // A billboard gets a cube as wide as the box's diagonal, which holds it however it turns about
    // its centre: a 3 by 4 by 0 box gives a side of 5.
    return sharedMaterial()->billboard ? Bounds::Around(box.center(), Vec3{glm::length(box.size())}) : box;
}

void MeshRenderer::Submit(DrawList& list) {
    if (!mesh) return;
    const Mat4 toWorld = WorldMatrixOf(node());
    list.Add(*mesh, *sharedMaterial(), toWorld);
    if (groundShadow <= 0) return;
    // Multiplying with the vector on the left applies the transposed basis, which takes the
    // direction from the world into the node's space if the node is only turned.
    const Vec3 towardSun = Normalized(Atmosphere::Instance().towardSun * node().world().basis);
    if (towardSun.y < kLowestSun) return;
    const GroundShadow& shadow = GroundShadow::Of(*mesh, towardSun, groundShadow);
    list.Add(*Mesh::Load("quad"), shadow.material, toWorld * shadow.placement);
}

void SkinnedMeshRenderer::Describe(Type<SkinnedMeshRenderer>& type) {
    type.Base<MeshRenderer>().Field("rig", &SkinnedMeshRenderer::rig);
}

const std::vector<Ref<Node>>& SkinnedMeshRenderer::bones() const {
    // The lookup by name runs once for each mesh assigned, since the exchange notes the mesh's id.
    // A rig set after that takes effect only when the mesh changes.
    if (!mesh || std::exchange(boundMesh, mesh->id()) == mesh->id()) return boundBones;
    boundBones.clear();
    const Ref<Node> top = FindRig();
    for (const Mesh::Joint& joint : mesh->joints) {
        // A missing bone still adds an empty entry, so that the list's indices keep matching the
        // joints.
        boundBones.push_back(!top || top->name() == joint.name ? top : top->FindDescendant(joint.name));
    }
    return boundBones;
}

void SkinnedMeshRenderer::setBones(std::vector<Ref<Node>> nodes) {
    boundBones = std::move(nodes);
    // Noting the current mesh stops `bones` from replacing these nodes by a lookup; assigning
    // another mesh later does replace them.
    boundMesh = mesh ? mesh->id() : ObjectId{};
}

std::optional<Bounds> SkinnedMeshRenderer::bounds() const {
    if (!mesh || mesh->joints.empty()) return MeshRenderer::bounds();
    // The first joint carries the whole bind-pose box, enlarged about its centre, so no other bone
    // is visited: a mesh 2 high gets a box 5 high.
    return Transformed(JointMatrix(0), Bounds::Around(mesh->bounds.center(), mesh->bounds.size() * kPoseReach));
}

void SkinnedMeshRenderer::Submit(DrawList& list) {
    if (!mesh || mesh->joints.empty()) return MeshRenderer::Submit(list);
    std::array<Mat4, Mesh::kMaxJoints> joints;
    for (std::size_t i = 0; i < mesh->joints.size(); ++i) joints[i] = JointMatrix(i);
    list.AddSkinned(*mesh, *sharedMaterial(), std::span{joints}.first(mesh->joints.size()));
}

void SkinnedMeshRenderer::CheckContent() const {
    if (!mesh || !rig) return;
    for (std::size_t i = 0; i < mesh->joints.size(); ++i) {
        if (!bones()[i]) throw Error("the rig has no bone \"{}\"", mesh->joints[i].name);
    }
}

Ref<Node> SkinnedMeshRenderer::FindRig() const {
    if (rig || mesh->joints.empty()) return rig;
    Ref<Node> top = node();
    while (top && !top->FindDescendant(mesh->joints.front().name)) top = top->parent();
    return top;
}

// The inverse bind matrix takes a vertex into the bone's own space, and the bone's world matrix
// takes it out to where the bone is now. `setBones` may give fewer nodes than joints, hence the
// test of the index.
Mat4 SkinnedMeshRenderer::JointMatrix(std::size_t joint) const {
    const Node* bone = joint < bones().size() ? bones()[joint].get() : nullptr;
    return bone ? WorldMatrixOf(*bone) * mesh->joints[joint].inverseBind : WorldMatrixOf(node());
}

void MergedMeshRenderer::Created() {
    MeshMerger merger;
    if (mesh) merger.Add(mesh->vertices(), mesh->indices(), Mat4{1});
    for (const Ref<MeshRenderer>& part : node().GetAllInChildren<MeshRenderer>()) {
        if (!part) continue;
        const MeshRenderer& renderer = *part;
        // The exact type is compared, which leaves out skinned and merged renderers, this one
        // included. Only one material can serve the single draw, so parts with another keep
        // drawing themselves.
        const bool plain = typeid(renderer) == typeid(MeshRenderer) && renderer.sharedMaterial() == sharedMaterial();
        if (!plain || !part->enabled() || !part->mesh) continue;
        merger.Add(part->mesh->vertices(), part->mesh->indices(), RelativeTo(node(), part->node()));
        // Its geometry is in the merged mesh now, and would otherwise be drawn twice.
        part->SetEnabled(false);
    }
    mesh = std::make_shared<Mesh>(node().name(), std::move(merger.vertices), std::move(merger.indices));
}

}  // namespace engine
