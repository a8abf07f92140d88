/*
 * Builds triangle meshes, from model files or from lists in memory, and merges moved copies of
 * geometry into one. A mesh loaded from a file can drop its vertices and indices once they are
 * uploaded; both accessors go through `Restore`, which reads them back when needed. The index
 * count and the bounds stay in memory throughout, so they can be used without another read.
 */
#include "engine/render/Mesh.h"

#include <glm/ext/matrix_double3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/platform/Folders.h"
#include "engine/render/AssetCache.h"
#include "engine/render/GlbReader.h"

namespace engine {
namespace {

std::shared_ptr<Mesh> MakeQuad() {
    std::vector<MeshVertex> corners;
    // v runs down while y runs up: uv (0, 0) lands at (-0.5, 0.5) and uv (1, 1) at (0.5, -0.5).
    for (const glm::vec2 uv : {glm::vec2{0, 0}, {0, 1}, {1, 1}, {1, 0}}) {
        corners.push_back({.position = {uv.x - 0.5f, 0.5f - uv.y, 0}, .uv = uv});
    }
    return std::make_shared<Mesh>("quad", std::move(corners), std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
}

/// A merger's lists grow by doubling, and a mesh is kept for the whole game: it keeps no spare room.
template <class Item>
std::vector<Item> Fitted(std::vector<Item> items) {
    items.shrink_to_fit();
    return items;
}

std::shared_ptr<Mesh> ReadModel(const std::string& name) {
    return ReadGlbMesh(name, Assets::Read("models/" + name + ".glb"));
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Load(std::string_view name) {
    return CachedAsset<Mesh>(name, [name] {
        if (name == "quad") return MakeQuad();
        std::shared_ptr<Mesh> mesh = ReadModel(std::string(name));
        mesh->fromFile = true;
        return mesh;
    });
}

Mesh::Mesh(std::string name, std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices,
           std::vector<Joint> joints)
    : name(std::move(name)),
      joints(std::move(joints)),
      vertexList(Fitted(std::move(vertices))),
      indexList(Fitted(std::move(indices))),
      corners(indexList.size()) {
    RecalculateBounds();
}

void Mesh::RecalculateBounds() {
    const std::vector<MeshVertex>& all = vertices();
    // Starts from the first vertex, since a box begun at the origin would stretch to take it in.
    bounds = all.empty() ? Bounds{} : Bounds::Around(all.front().position, kZero);
    for (const MeshVertex& vertex : all) bounds.Include(vertex.position);
}

const std::vector<MeshVertex>& Mesh::vertices() const {
    Restore();
    return vertexList;
}

const std::vector<std::uint32_t>& Mesh::indices() const {
    Restore();
    return indexList;
}

void Mesh::Uploaded() const {
    if (!fromFile) return;
    // Assigning an empty vector gives the memory back, where `clear` would keep the capacity.
    vertexList = std::vector<MeshVertex>{};
    indexList = std::vector<std::uint32_t>{};
}

void Mesh::Restore() const {
    if (!fromFile || indexList.size() == corners) return;
    // Calls `ReadModel` and not `Load`, whose cache could hand back this very mesh.
    const std::shared_ptr<Mesh> again = ReadModel(name);
    vertexList = std::move(again->vertexList);
    indexList = std::move(again->indexList);
}

void MeshMerger::Add(std::span<const MeshVertex> moreVertices, std::span<const std::uint32_t> moreIndices,
                     const Mat4& matrix) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    // The inverse transpose keeps normals square to their surface under uneven scale: scaling x by
    // 2 turns (1, 1, 0) toward (0.5, 1, 0).
    const glm::dmat3 normalMatrix = glm::transpose(glm::inverse(glm::dmat3{matrix}));
    for (MeshVertex vertex : moreVertices) {
        vertex.position = Transformed(matrix, vertex.position);
        vertex.normal = Normalized(normalMatrix * Vec3{vertex.normal});
        vertices.push_back(vertex);
    }
    // A mirroring matrix reverses the winding, so corners 0, 1, 2 are added as 0, 2, 1 to keep the
    // fronts outside.
    const std::size_t turn = Mirrors(matrix) ? 1 : 0;
    for (std::size_t i = 0; i + 2 < moreIndices.size(); i += 3) {
        for (const std::size_t corner : {i, i + 1 + turn, i + 2 - turn}) indices.push_back(first + moreIndices[corner]);
    }
}

}  // namespace engine
