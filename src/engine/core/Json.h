#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

// This header is slow to compile: include it in sources only, and "JsonFwd.h" in headers.
#include "engine/core/JsonFwd.h"

namespace engine {

/// The value of a JSON text, or none when it is malformed or nested unreasonably deep.
std::optional<Json> ParseJson(std::string_view text);

/// The text of a value on one line. Bytes that are not UTF-8 are replaced.
std::string ToJsonText(const Json& value);

}  // namespace engine
