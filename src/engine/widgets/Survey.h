#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

// What a player can read and reach now, for the driver and for tests.
namespace engine {

class Node;

/// The text of every label that shows in the picture, back to front.
std::vector<std::string> VisibleLabels();

/// Every node whose touch area a tap on its centre would reach.
std::vector<Ref<Node>> ReachableButtons();

/// The pixel in the middle of the part of the node's touch area that is in view; without one, of its widgets, or else
/// at its origin. None for a node that is under no root.
std::optional<Vec2> ScreenCenter(const Node& node);

}  // namespace engine
