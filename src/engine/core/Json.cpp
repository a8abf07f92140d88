#include "engine/core/Json.h"

namespace engine {
namespace {

/// Copying and writing a value recurse, so a hostile text could otherwise overflow the stack.
constexpr int kDeepestNesting = 200;

bool NestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && depth <= kDeepestNesting; ++i) {
        const char c = text[i];
        if (c == '"') inString = !inString;
        if (inString && c == '\\') ++i;
        if (!inString) depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
    return depth > kDeepestNesting;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text) {
    if (NestsTooDeep(text)) return std::nullopt;
    Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return std::nullopt;
    return std::make_optional(std::move(value));
}

std::string ToJsonText(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace engine
