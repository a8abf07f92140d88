/*
 * Hands each finished line to the one sink that the whole program shares, or prints it to standard
 * error with its level's name while none is set.
 */
#include "engine/core/Log.h"

namespace engine {
namespace {

Log::Sink currentSink;

}  // namespace

void Log::Write(Level level, std::string_view text) {
    if (currentSink) {
        currentSink(level, text);
    } else {
        fmt::print(stderr, "{}: {}\n", NameOf(level), text);
    }
}

std::string_view Log::NameOf(Level level) {
    switch (level) {
        case Level::Info: return "info";
        case Level::Warning: return "warning";
        case Level::Error: break;
    }
    return "error";
}

void Log::SetSink(Sink sink) { currentSink = std::move(sink); }

}  // namespace engine
