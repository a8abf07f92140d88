/*
 * Hangs cloned models on a parent, keeping the clone's zero offset local so that it lands on the
 * parent's origin.
 */
#include "presentation/model/Mounting.h"

#include "engine/scene/Scene.h"
#include "run/Layers.h"

using namespace engine;

Node& Mount(const Node& original, Ref<Node> parent, double scale) {
    Node& clone = Scene::Clone(original, kZero, kNoRotation);
    clone.SetParent(parent, Keep::Local);
    clone.setLocalScale(Vec3{scale});
    return clone;
}

void MoveToMenuLayer(Node& node) { node.SetLayerRecursively(Layers::Instance()._3DGUI); }
