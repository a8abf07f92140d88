/*
 * Flattens the default scene of a binary glTF file into one mesh. `AddNode` walks down from the
 * scene's roots, multiplying matrices on the way, and hands triangle primitives to one shared
 * `MeshMerger`. Vertices and node matrices are mirrored as they are read, so the walk works in the
 * engine's space throughout. The joints are read after the walk, because the merged vertices'
 * joint numbers are then checked against them. A failure anywhere in this is rethrown with the
 * model's name.
 */
#include "engine/render/GlbReader.h"

#include <glm/gtc/type_ptr.hpp>

#include <numeric>

#include "engine/core/Error.h"
#include "engine/render/Gltf.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

// Roots are at depth 0, so depth 64 still passes and 65 throws. Without a limit, a node listed
// among its own descendants would recurse forever.
constexpr int kDeepestNesting = 64;

Vec3 Mirrored(Vec3 v) { return {-v.x, v.y, v.z}; }

// The right-hand mirror takes a mirrored point back to the file's space and the left-hand one
// mirrors the result, so a move by 3 in x becomes one by -3. Two mirrors cancel, so a product of
// mirrored matrices is the mirrored product, which `AddNode` relies on.
Mat4 Mirrored(const Mat4& matrix) {
    const Mat4 mirror = Compose(kZero, kNoRotation, Mirrored(kOne));
    return mirror * matrix * mirror;
}

Mat4 LocalMatrix(const tinygltf::Node& node) {
    if (node.matrix.size() == 16) return Mirrored(glm::make_mat4(node.matrix.data()));
    // glTF stores x, y, z, w, while `Quat` takes w first.
    const std::vector<double>& q = node.rotation;
    return Mirrored(Compose(node.translation.size() == 3 ? glm::make_vec3(node.translation.data()) : kZero,
                            q.size() == 4 ? Quat{q[3], q[0], q[1], q[2]} : kNoRotation,
                            node.scale.size() == 3 ? glm::make_vec3(node.scale.data()) : kOne));
}

// Adding 0.5 before the cut to whole numbers rounds to the nearest: 127.5 becomes 128. The clamp
// brings 255.5 back to 255.
std::array<std::uint8_t, 4> ToBytes(glm::dvec4 values) {
    const glm::u8vec4 bytes = glm::clamp(values + 0.5, 0.0, 255.0);
    return {bytes.x, bytes.y, bytes.z, bytes.w};
}

using Attribute = std::pair<const char*, void (*)(MeshVertex&, glm::dvec4)>;
constexpr Attribute kAttributes[] = {
    {"POSITION", [](MeshVertex& vertex, glm::dvec4 value) { vertex.position = Mirrored(Vec3{value}); }},
    {"NORMAL", [](MeshVertex& vertex, glm::dvec4 value) { vertex.normal = Mirrored(Vec3{value}); }},
    {"TEXCOORD_0", [](MeshVertex& vertex, glm::dvec4 value) { vertex.uv = value; }},
    {"COLOR_0", [](MeshVertex& vertex, glm::dvec4 value) { vertex.color = ToBytes(value * 255.0); }},
    {"JOINTS_0", [](MeshVertex& vertex, glm::dvec4 value) { vertex.joints = ToBytes(value); }},
    {"WEIGHTS_0", [](MeshVertex& vertex, glm::dvec4 value) { vertex.weights = ToBytes(value * 255.0); }},
};

// The positions set the vertex count, and a primitive without them throws. Another attribute may
// be missing, which leaves the vertex's default; one with fewer elements than the positions throws
// in `Column`.
std::vector<MeshVertex> ReadVertices(const tinygltf::Model& model, const tinygltf::Primitive& primitive) {
    std::vector<MeshVertex> vertices(Column{model, primitive.attributes.at("POSITION")}.size());
    for (const auto& [name, store] : kAttributes) {
        const auto found = primitive.attributes.find(name);
        if (found == primitive.attributes.end()) continue;
        const Column column{model, found->second};
        for (std::size_t i = 0; i < vertices.size(); ++i) store(vertices[i], column[i]);
    }
    return vertices;
}

std::vector<std::uint32_t> ReadIndices(const tinygltf::Model& model, int accessor, std::size_t vertexCount) {
    std::vector<std::uint32_t> indices;
    if (accessor < 0) {
        indices.resize(vertexCount);
        std::iota(indices.begin(), indices.end(), 0);
        return indices;
    }
    const Column column{model, accessor};
    for (std::size_t i = 0; i < column.size(); ++i) {
        const double index = column(i, 0);
        // Written as a negation so that NaN, which a float accessor can yield, is refused too.
        if (!(index >= 0 && index < vertexCount)) throw Error("an index names no vertex");
        indices.push_back(static_cast<std::uint32_t>(index));
    }
    return indices;
}

void AddNode(const tinygltf::Model& model, int index, const Mat4& parent, int depth, MeshMerger& merger) {
    if (depth > kDeepestNesting) throw Error("its nodes are nested too deep");
    const tinygltf::Node& node = model.nodes.at(index);
    const Mat4 matrix = parent * LocalMatrix(node);
    if (node.mesh >= 0) {
        for (const tinygltf::Primitive& primitive : model.meshes.at(node.mesh).primitives) {
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES) continue;
            const std::vector<MeshVertex> vertices = ReadVertices(model, primitive);
            // A skinned mesh is placed by its joints alone.
            merger.Add(vertices, ReadIndices(model, primitive.indices, vertices.size()),
                       node.skin >= 0 ? Mat4{1} : matrix);
        }
    }
    for (const int child : node.children) AddNode(model, child, matrix, depth + 1, merger);
}

std::vector<Mesh::Joint> ReadJoints(const tinygltf::Model& model) {
    std::vector<Mesh::Joint> joints;
    if (model.skins.empty()) return joints;
    const tinygltf::Skin& skin = model.skins.front();
    if (model.skins.size() > 1 || skin.joints.size() > Mesh::kMaxJoints) {
        throw Error("it may have one skin of at most {} joints", Mesh::kMaxJoints);
    }
    for (const int node : skin.joints) {
        Mat4 inverseBind{1};
        if (skin.inverseBindMatrices >= 0) {
            const Column column{model, skin.inverseBindMatrices};
            // glTF matrices are stored column by column, as glm's are: component 12 goes to column
            // 3, row 0. `joints.size()` is the number of the joint being read.
            for (int i = 0; i < 16; ++i) inverseBind[i / 4][i % 4] = column(joints.size(), i);
        }
        joints.push_back({model.nodes.at(node).name, Mirrored(inverseBind)});
    }
    return joints;
}

}  // namespace

std::shared_ptr<Mesh> ReadGlbMesh(std::string_view name, std::string_view file) try {
    const tinygltf::Model model = ParseGlb(file);
    MeshMerger merger;
    // `defaultScene` is -1 when the file names none; the first scene is then taken.
    for (const int root : model.scenes.at(std::max(model.defaultScene, 0)).nodes) {
        AddNode(model, root, Mat4{1}, 0, merger);
    }
    std::vector<Mesh::Joint> joints = ReadJoints(model);
    for (const MeshVertex& vertex : merger.vertices) {
        // A mesh without a skin counts as having one joint, so that joint number 0 passes.
        if (std::ranges::max(vertex.joints) >= std::max<std::size_t>(joints.size(), 1)) {
            throw Error("a vertex names no joint");
        }
    }
    return std::make_shared<Mesh>(std::string(name), std::move(merger.vertices), std::move(merger.indices),
                                  std::move(joints));
} catch (const std::exception& failure) {
    throw Error("The model {} is malformed: {}", name, failure.what());
}

}  // namespace engine
