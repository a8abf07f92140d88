#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

/// The log. Text that is not known at compile time goes in as an argument: `Log::Error("{}", text)`.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(Level level, std::string_view text);
    static std::string_view NameOf(Level level);

    /// Sends the lines to `sink`, or to standard error when it is empty.
    static void SetSink(Sink sink);
};

}  // namespace engine
