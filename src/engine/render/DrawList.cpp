/*
 * Collects what one view sees and arranges it into draw calls. `Begin` sets the view and empties
 * the lists; the adding functions then append calls to `added`, with their instances or indices
 * beside them; `Arrange` comes last, sorts the calls and copies their runs into the final lists,
 * joining neighbours that match. Geometry is stored relative to the eye, so the view must be set
 * before anything is added. Calls hold plain pointers to meshes, materials and textures, which
 * must live as long as the calls are used.
 */
#include "engine/render/DrawList.h"

#include <tuple>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

using Call = DrawList::Call;

/// Widgets are blended, and are hidden by nothing.
const Material& WidgetMaterial() {
    static const Material material = [] {
        Material flat{Shader::blended};
        flat.fog = false;
        flat.overlay = true;
        return flat;
    }();
    return material;
}

/// Solid things and added light look the same in any order, so there like things are gathered, the nearest first.
/// All else goes from far to near.
auto OrderOf(const Call& call) {
    // The queue decides first in both cases. Gathered calls then sort by material, mesh and
    // mirroring, which makes like ones neighbours for `CanJoin`, and by depth only among those.
    // The rest have constants in those places and a negated depth, so depths 5 and 20 compare as
    // -5 and -20, and the farther goes first.
    const bool gathered = call.queue < kSkyQueue || call.material->shader == Shader::additive;
    if (!gathered) return std::tuple{call.queue, false, std::uintptr_t{}, std::uint32_t{}, false, -call.depth};
    return std::tuple{call.queue,
                      true,
                      reinterpret_cast<std::uintptr_t>(call.material),
                      call.mesh ? call.mesh->id().slot + 1 : 0,
                      call.mirrored,
                      call.depth};
}

// A joined call has one set of state for its whole run. Skinned calls stay apart, since each has
// its own `firstBone`.
bool CanJoin(const Call& a, const Call& b) {
    return a.material == b.material && a.texture == b.texture && a.mesh == b.mesh && a.mirrored == b.mirrored &&
           a.clip == b.clip && !a.firstBone && !b.firstBone;
}

template <class T>
int AppendRun(std::vector<T>& to, const std::vector<T>& from, const Call& call) {
    const int first = static_cast<int>(to.size());
    to.insert(to.end(), from.begin() + call.first, from.begin() + call.first + call.count);
    return first;
}

}  // namespace

void DrawList::Begin(const View& view) {
    seenFrom = view;
    const auto clear = [](auto&... lists) { (lists.clear(), ...); };
    clear(calls, instances, bones, flatVertices, flatIndices, added, addedInstances, addedIndices);
}

void DrawList::Add(const Mesh& mesh, const Material& material, const Mat4& toWorld) {
    // A billboard keeps its place and scale but takes the camera's rotation.
    const Mat4 placed = material.billboard ? Compose(toWorld[3], view().rotation, ScaleOf(toWorld)) : toWorld;
    Call& call = added.emplace_back(CallFor(material, Transformed(placed, mesh.bounds.center())));
    call.mesh = &mesh;
    call.first = static_cast<int>(addedInstances.size());
    call.count = 1;
    call.mirrored = Mirrors(placed);
    addedInstances.push_back(FromEye(placed));
}

void DrawList::AddSkinned(const Mesh& mesh, const Material& material, std::span<const Mat4> joints) {
    // The first joint places the whole mesh for sorting, so `joints` must not be empty.
    Add(mesh, material, joints.front());
    added.back().firstBone = static_cast<int>(bones.size());
    for (const Mat4& joint : joints) bones.push_back(FromEye(joint));
}

void DrawList::Add(const Node& node, const TriangleBatch& batch) {
    const Mat4 toWorld = WorldMatrixOf(node);
    Call& call = added.emplace_back(Call{.material = &WidgetMaterial(),
                                         .texture = batch.texture,
                                         .first = static_cast<int>(addedIndices.size()),
                                         .count = static_cast<int>(batch.indices.size()),
                                         .queue = batch.queue});
    if (batch.clip) call.clip = InViewport(*batch.clip, toWorld);

    // A batch counts its indices from its own first vertex, so they are moved past the vertices
    // already stored: after 100 of them, index 2 becomes 102. It must be read before the new
    // vertices go in.
    const auto base = static_cast<std::uint32_t>(flatVertices.size());
    for (const std::uint32_t index : batch.indices) addedIndices.push_back(base + index);
    for (FlatVertex vertex : batch.vertices) {
        vertex.position = Transformed(toWorld, vertex.position) - view().eye;
        flatVertices.push_back(vertex);
    }
}

void DrawList::BeginQuads(const Material& material, Vec3 center) {
    // Opens a call without quads. `AddQuad` extends the last call, so no other may be added in
    // between; one that stays empty is dropped by `Arrange`.
    added.emplace_back(CallFor(material, center)).first = static_cast<int>(addedIndices.size());
}

void DrawList::AddQuad(const std::array<Corner, 4>& corners) {
    const auto base = static_cast<std::uint32_t>(flatVertices.size());
    for (const auto& [position, uv, color] : corners) {
        flatVertices.push_back({position - view().eye, uv, (color.WithAlpha(1) * color.a).ToBytes()});
    }
    // Two triangles that share the diagonal from corner 0 to corner 2, so the corners must go
    // round the quad in order.
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) addedIndices.push_back(base + corner);
    added.back().count += 6;
}

void DrawList::Arrange() {
    // Stable, so that widgets of one queue, whose keys are equal, keep the order in which they
    // were added.
    std::ranges::stable_sort(added, {}, OrderOf);
    for (Call call : added) {
        if (call.count == 0) continue;
        call.first =
            call.mesh ? AppendRun(instances, addedInstances, call) : AppendRun(flatIndices, addedIndices, call);
        if (!calls.empty() && CanJoin(calls.back(), call)) {
            // This run was appended right behind the last call's, so a longer count covers both: 3
            // instances and 2 more make one call of 5.
            calls.back().count += call.count;
        } else {
            calls.push_back(call);
        }
    }
}

Call DrawList::CallFor(const Material& material, Vec3 center) const {
    return {.material = &material,
            .texture = material.mainTexture.get(),
            .queue = material.renderQueue,
            .depth = view().DepthOf(center)};
}

DrawList::Rows DrawList::FromEye(const Mat4& toWorld) const {
    Rows rows;
    // The first three rows of the matrix, with the eye taken off the translation: a thing at x
    // 1000 seen from x 990 is stored at 10.
    for (int i = 0; i < 3; ++i) rows[i] = {toWorld[0][i], toWorld[1][i], toWorld[2][i], toWorld[3][i] - view().eye[i]};
    return rows;
}

glm::vec4 DrawList::InViewport(const ClipRect& clip, const Mat4& toWorld) const {
    const auto project = [&](Vec2 corner) {
        const glm::dvec4 point = view().toClip * glm::dvec4{Transformed(toWorld, Vec3{corner, 0}) - view().eye, 1};
        // From clip space, -1 to 1, to fractions of the viewport, 0 to 1: 0.2 becomes 0.6, and
        // what lies outside is held at the edge.
        return glm::clamp(Vec2{point} / point.w * 0.5 + 0.5, 0.0, 1.0);
    };
    const Vec2 a = project(clip.min);
    const Vec2 b = project(clip.max);
    // The projection may swap the corners, so they are put in order again, the lower first.
    return {glm::min(a, b), glm::max(a, b)};
}

}  // namespace engine
