#pragma once

#include <vector>

#include "engine/render/Matrix.h"
#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

/// Draws a mesh at its node. Renderers with the same mesh and material are drawn together, in one call.
class MeshRenderer : public Renderer {
public:
    static void Describe(Type<MeshRenderer>& type);

    std::optional<Bounds> bounds() const override;
    void Submit(DrawList& list) override;

    /// Without one, nothing is drawn.
    std::shared_ptr<Mesh> mesh;
    /// Above 0, an upright mesh throws a shadow on its own y = 0, as far as this to each side of x = 0.
    double groundShadow = 0;
};

/// Draws a mesh that follows bones: ordinary nodes, found by the names of the mesh's joints.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    static void Describe(Type<SkinnedMeshRenderer>& type);

    /// One for each joint of the mesh. The part of a bone that is missing stays in its bind pose.
    const std::vector<Ref<Node>>& bones() const;
    void setBones(std::vector<Ref<Node>> nodes);

    std::optional<Bounds> bounds() const override;
    void Submit(DrawList& list) override;

    /// Where the bones are looked for; by default, under the nearest ancestor that has the first of them.
    Ref<Node> rig;

private:
    void CheckContent() const override;
    Ref<Node> FindRig() const;
    Mat4 JointMatrix(std::size_t joint) const;

    mutable std::vector<Ref<Node>> boundBones;
    mutable ObjectId boundMesh;
};

/// Draws all the plain meshes under its node, as they stand when it is created, in one call. They must not move or
/// be switched afterwards.
class MergedMeshRenderer final : public MeshRenderer {
private:
    void Created() override;
};

}  // namespace engine
