#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Node;
class Root;
}  // namespace engine

/// The root of the navigator's screens; empty without a navigator.
engine::Ref<engine::Root> NavigatorRoot();

void SetLocalY(engine::Node& node, double y);
