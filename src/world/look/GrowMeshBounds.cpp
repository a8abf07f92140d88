/*
 * Recomputes a mesh's bounds and widens them about their centre, using a set shared by all
 * instances to do so once per mesh.
 */
#include "world/look/GrowMeshBounds.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Type.h"

using namespace engine;

ENGINE_COMPONENT(GrowMeshBounds);

namespace {

// Owning the meshes keeps an address from being reused by a new mesh, which would then count as
// grown.
ClassWide<std::set<std::shared_ptr<Mesh>>> grownMeshes;

}  // namespace

void GrowMeshBounds::Describe(Type<GrowMeshBounds>& type) { type.Field("growFactor", &GrowMeshBounds::growFactor); }

void GrowMeshBounds::Created() {
    const std::shared_ptr<Mesh> mesh = node().Get<MeshRenderer>()->mesh;
    if (!mesh) return;
    if (!grownMeshes->insert(mesh).second) return Log::Info("{} allready grown.", mesh->name);
    mesh->RecalculateBounds();
    // With a half-size of 2 and the default factor 5 the new size is 10, against 4 before; a
    // factor of 2 changes nothing.
    mesh->bounds = Bounds::Around(mesh->bounds.center(), mesh->bounds.extents() * growFactor);
}
