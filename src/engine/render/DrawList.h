#pragma once

#include <glm/ext/vector_float4.hpp>

#include <vector>

#include "engine/render/Triangles.h"
#include "engine/render/View.h"

namespace engine {

class Material;
class Mesh;
class Node;

/// Everything that one camera draws in one frame, measured from its eye. Renderers add to it; `Arrange` then puts
/// it in order and joins what can be drawn together. It needs no graphics context.
class DrawList {
public:
    /// The top three rows of a matrix.
    using Rows = std::array<glm::vec4, 3>;

    /// One draw call: instances of a mesh or, without one, a run of the flat indices.
    struct Call {
        const Material* material = nullptr;
        const Texture* texture = nullptr;
        const Mesh* mesh = nullptr;
        int first = 0;
        int count = 0;
        /// Where a skinned mesh's joints begin in `bones`.
        std::optional<int> firstBone;
        bool mirrored = false;
        /// In fractions of the viewport: left, bottom, right, top.
        std::optional<glm::vec4> clip;
        int queue = 0;
        double depth = 0;
    };

    /// Empties the list, keeping its memory.
    void Begin(const View& view);
    const View& view() const { return *seenFrom; }

    void Add(const Mesh& mesh, const Material& material, const Mat4& toWorld);
    /// `joints` take the mesh from its bind pose to the world, one for each of its joints.
    void AddSkinned(const Mesh& mesh, const Material& material, std::span<const Mat4> joints);
    void Add(const Node& node, const TriangleBatch& batch);

    struct Corner {
        Vec3 position;
        glm::vec2 uv;
        Color color;
    };
    /// Starts a run of `AddQuad`s, which is ordered among transparent things as if it all stood at `center`.
    void BeginQuads(const Material& material, Vec3 center);
    /// The corners are in the world, in order around the quad.
    void AddQuad(const std::array<Corner, 4>& corners);

    void Arrange();

    std::vector<Call> calls;
    std::vector<Rows> instances;
    std::vector<Rows> bones;
    std::vector<FlatVertex> flatVertices;
    std::vector<std::uint32_t> flatIndices;

private:
    Call CallFor(const Material& material, Vec3 center) const;
    Rows FromEye(const Mat4& toWorld) const;
    glm::vec4 InViewport(const ClipRect& clip, const Mat4& toWorld) const;

    std::optional<View> seenFrom;
    /// The calls as they were added, with what their `first` and `count` refer to until they are arranged.
    std::vector<Call> added;
    std::vector<Rows> addedInstances;
    std::vector<std::uint32_t> addedIndices;
};

}  // namespace engine
