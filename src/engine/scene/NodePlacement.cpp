/*
 * Keeps a node's placement as a local offset, turn and stretch, and derives the world matrix from
 * these and the parent chain. The local setters mark the node and its descendants stale only when
 * a value really changes, and world() rebuilds the cached matrix on the next read. World-space
 * setters convert through the parent and end in the local ones, so the marking happens in one
 * place.
 */
#include <glm/gtc/quaternion.hpp>

#include <utility>

#include "engine/scene/Node.h"

namespace engine {

void Node::setLocalPosition(Vec3 position) {
    if (std::exchange(offset, position) != position) MarkMoved();
}

void Node::setLocalRotation(Quat rotation) {
    if (std::exchange(turn, rotation) != rotation) MarkMoved();
}

void Node::setLocalScale(Vec3 scale) {
    if (std::exchange(stretch, scale) != scale) MarkMoved();
}

const Affine& Node::world() const {
    if (!worldIsStale) return worldCache;
    worldCache = {glm::mat3_cast(turn), offset};
    for (int axis = 0; axis < 3; ++axis) worldCache.basis[axis] *= stretch[axis];
    if (above) {
        // Reading the parent refreshes it first, so a fresh node has fresh ancestors, which the
        // early return in MarkMoved relies on.
        const Affine& outer = above->world();
        worldCache = {outer.basis * worldCache.basis, outer * offset};
    }
    worldIsStale = false;
    return worldCache;
}

Quat Node::rotation() const { return above ? above->rotation() * turn : turn; }

Vec3 Node::worldScale() const { return above ? above->worldScale() * stretch : stretch; }

void Node::setPosition(Vec3 position) { setLocalPosition(above ? above->ToLocal(position) : position); }

void Node::setRotation(Quat rotation) {
    setLocalRotation(glm::normalize(above ? Inverse(above->rotation()) * rotation : rotation));
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    Vec3 point = Inverse(turn) * ((above ? above->ToLocal(worldPoint) : worldPoint) - offset);
    // A flattened axis cannot be undone, so it gives 0: with a stretch of (2, 0, 1), the point (4,
    // 5, 3) becomes (2, 0, 3).
    for (int axis = 0; axis < 3; ++axis) point[axis] = stretch[axis] != 0 ? point[axis] / stretch[axis] : 0;
    return point;
}

// A stale node's descendants are all stale, so the walk can stop there.
void Node::MarkMoved() {
    if (std::exchange(worldIsStale, true)) return;
    for (const std::unique_ptr<Component>& component : components) component->Moved();
    for (const std::unique_ptr<Node>& next : childNodes) next->MarkMoved();
}

}  // namespace engine
