#pragma once

#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {
class Node;
}

/// A line in the log, followed by the path of the node that it is about, if any.
void LogAbout(engine::Log::Level level, std::string_view text, engine::Ref<engine::Node> context);
