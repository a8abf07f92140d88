/*
 * Converts colors to and from hex text and bytes, and blends them. `FromHex` goes through one
 * 32-bit number; `ToHex` formats what `ToBytes` gives, so it writes eight digits, alpha included.
 */
#include "engine/core/Color.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/Math.h"

namespace engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    std::uint32_t bits = 0;
    const char* const end = text.data() + text.size();
    if (std::from_chars(text.data(), end, bits, 16).ptr != end) return std::nullopt;
    // Opaque alpha fills the lowest byte: `ff8000` becomes `ff8000ff`.
    if (text.size() == 6) bits = bits << 8 | 0xff;
    return FromBytes(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff);
}

std::array<std::uint8_t, 4> Color::ToBytes() const {
    // Without the clamp, a channel of 2 would give 510, which the cast wraps to 254.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * 255)); };
    return {byte(r), byte(g), byte(b), byte(a)};
}

std::string Color::ToHex() const { return fmt::format("{:02x}", fmt::join(ToBytes(), "")); }

Color Lerp(Color from, Color to, double t) {
    const auto mix = [t](double x, double y) { return static_cast<float>(Lerp(x, y, t)); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

}  // namespace engine
