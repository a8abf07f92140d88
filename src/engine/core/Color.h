/*
 * Holds a color as four floats, with the conversions and arithmetic for tinting and blending. The
 * operators and `WithAlpha` do not clamp, so a result may leave the range from 0 to 1 until
 * `ToBytes` brings it back.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }
    /// Reads "rrggbb" or "rrggbbaa".
    static std::optional<Color> FromHex(std::string_view text);

    std::array<std::uint8_t, 4> ToBytes() const;
    std::string ToHex() const;
    constexpr Color WithAlpha(double alpha) const { return {r, g, b, static_cast<float>(alpha)}; }

    // Compares the floats exactly, so a color that went through bytes may differ from the one it
    // came from.
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// Multiplies channel by channel, alpha too, so `kWhite` leaves a color unchanged.
constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }

/// Scales all four channels.
constexpr Color operator*(Color color, double factor) {
    const auto f = static_cast<float>(factor);
    return color * Color{f, f, f, f};
}

Color Lerp(Color from, Color to, double t);

}  // namespace engine
