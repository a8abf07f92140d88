#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Matrix.h"
#include "engine/render/Triangles.h"

namespace engine {

struct MeshVertex {
    glm::vec3 position{};
    glm::vec3 normal{0, 0, -1};
    glm::vec2 uv{};
    /// To a lit material the alpha says how much the light matters: at 0 the colour shines by itself.
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};
    std::array<std::uint8_t, 4> joints{};
    std::array<std::uint8_t, 4> weights{255, 0, 0, 0};
};

/// Triangles whose fronts are wound anticlockwise as seen. Only the bounds can change once it is made.
class Mesh final : public Object {
public:
    struct Joint {
        std::string name;
        Mat4 inverseBind;
    };
    static constexpr int kMaxJoints = 64;

    /// Everything in "models/<name>.glb" as one mesh. "quad" is built in: a textured square of side 1, facing -z.
    static std::shared_ptr<Mesh> Load(std::string_view name);

    Mesh(std::string name, std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices,
         std::vector<Joint> joints = {});

    void RecalculateBounds();

    const std::vector<MeshVertex>& vertices() const;
    const std::vector<std::uint32_t>& indices() const;
    std::size_t indexCount() const { return corners; }
    /// Tells the mesh that the graphics card has it. One from a model file then frees its geometry, and reads the file
    /// again if it is asked for.
    void Uploaded() const;

    const std::string name;
    const std::vector<Joint> joints;
    /// What is tested against a camera's view.
    Bounds bounds;

private:
    void Restore() const;

    mutable std::vector<MeshVertex> vertexList;
    mutable std::vector<std::uint32_t> indexList;
    std::size_t corners;
    bool fromFile = false;
};

/// Gathers moved copies of geometry into one mesh.
struct MeshMerger {
    void Add(std::span<const MeshVertex> moreVertices, std::span<const std::uint32_t> moreIndices, const Mat4& matrix);

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace engine
