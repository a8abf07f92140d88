/*
 * Writes a log line, adding the node's path in parentheses when one is given.
 */
#include "foundation/utility/LogAbout.h"

#include "engine/scene/Node.h"

using namespace engine;

void LogAbout(Log::Level level, std::string_view text, Ref<Node> context) {
    Log::Write(level, context ? fmt::format("{} ({})", text, context->path()) : std::string(text));
}
