#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The file's bytes, or none when it can't be read.
std::optional<std::string> ReadFile(const std::string& path);

/// Writes the file, making its folders first; throws when that fails.
void WriteFile(const std::string& path, std::string_view bytes);

}  // namespace engine
