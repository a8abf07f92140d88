#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

class Reader;

inline constexpr int kLayerCount = 32;

/// The number of a layer that the content names, or -1.
int LayerNamed(std::string_view name);

/// A set of layers. Content writes a list of their names.
struct LayerMask {
    static LayerMask Read(const Reader& source);

    bool Has(int layer) const { return layer >= 0 && layer < kLayerCount && (bits >> layer & 1) != 0; }

    std::uint32_t bits = ~0U;
};

}  // namespace engine
