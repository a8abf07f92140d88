#pragma once

#include <cstdint>

/// 32 flags that convert to and from the int holding them. Bit numbers wrap: 32 is 0, and -1 is 31.
class IntMask {
public:
    constexpr IntMask(int bits = 0) : mask(static_cast<std::uint32_t>(bits)) {}
    constexpr operator int() const { return static_cast<int>(mask); }

    constexpr bool Item(int bit) const { return (mask & Bit(bit)) != 0; }
    constexpr void SetItem(int bit, bool value) { mask = value ? mask | Bit(bit) : mask & ~Bit(bit); }

private:
    static constexpr std::uint32_t Bit(int bit) { return 1U << (bit & 31); }

    std::uint32_t mask;
};
