#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace engine {

/// Puts `bytes` in the file's place, on the disk itself, making its folders first. Whatever goes wrong, a power cut
/// included, the file is afterwards either wholly new or untouched. Throws on failure, with the system's reason.
void ReplaceFile(const std::string& path, std::string_view bytes, std::optional<DateTime> writeTimeUtc = {});

/// None when there is no such file.
std::optional<DateTime> LastWriteTimeUtc(const std::string& path);
/// Returns whether that worked.
bool SetLastWriteTimeUtc(const std::string& path, DateTime time);

}  // namespace engine
