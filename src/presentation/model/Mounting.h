#pragma once

#include "engine/scene/Node.h"

/// Clones `original` onto `parent`'s origin, unturned and at that scale. The clone is created even if `parent` is
/// hidden.
engine::Node& Mount(const engine::Node& original, engine::Ref<engine::Node> parent, double scale = 1);

/// Puts the node and all under it on the layer of the menus' 3D models.
void MoveToMenuLayer(engine::Node& node);
