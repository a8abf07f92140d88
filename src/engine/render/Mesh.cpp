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

}  // namespace

std::shared_ptr<Mesh> Mesh::Load(std::string_view name) {
    return CachedAsset<Mesh>(name, [name] {
        return name == "quad" ? MakeQuad() : ReadGlbMesh(name, Assets::Read("models/" + std::string(name) + ".glb"));
    });
}

Mesh::Mesh(std::string name, std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices,
           std::vector<Joint> joints)
    : name(std::move(name)),
      vertices(Fitted(std::move(vertices))),
      indices(Fitted(std::move(indices))),
      joints(std::move(joints)) {
    RecalculateBounds();
}

void Mesh::RecalculateBounds() {
    bounds = vertices.empty() ? Bounds{} : Bounds::Around(vertices.front().position, kZero);
    for (const MeshVertex& vertex : vertices) bounds.Include(vertex.position);
}

void MeshMerger::Add(std::span<const MeshVertex> moreVertices, std::span<const std::uint32_t> moreIndices,
                     const Mat4& matrix) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const glm::dmat3 normalMatrix = glm::transpose(glm::inverse(glm::dmat3{matrix}));
    for (MeshVertex vertex : moreVertices) {
        vertex.position = Transformed(matrix, vertex.position);
        vertex.normal = Normalized(normalMatrix * Vec3{vertex.normal});
        vertices.push_back(vertex);
    }
    const std::size_t turn = Mirrors(matrix) ? 1 : 0;
    for (std::size_t i = 0; i + 2 < moreIndices.size(); i += 3) {
        for (const std::size_t corner : {i, i + 1 + turn, i + 2 - turn}) indices.push_back(first + moreIndices[corner]);
    }
}

}  // namespace engine
