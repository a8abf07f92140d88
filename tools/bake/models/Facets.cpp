#include "bake/models/Facets.h"

#include <array>

namespace bake {

using namespace engine;

namespace {

constexpr double kSmallestArea = 1e-9;

/// A vector rounded, so that nearly equal ones compare equal.
using Cell = std::array<int, 3>;

Cell CellOf(Vec3 v) {
    constexpr double kCellsPerUnit = 4099;  // A prime keeps round numbers away from the cells' borders.
    return {RoundToInt(v.x * kCellsPerUnit), RoundToInt(v.y * kCellsPerUnit), RoundToInt(v.z * kCellsPerUnit)};
}

/// Large faces count for more, so a bevelled box keeps its sides flat and rounds only its edges.
Vec3 BlendedNormal(Vec3 own, const Points& areaNormals, double crease) {
    const double leastAgreement = std::cos(Radians(crease)) - 1e-6;
    Vec3 sum = kZero;
    for (const Vec3 other : areaNormals) {
        if (glm::dot(own, Normalized(other)) >= leastAgreement) sum += other;
    }
    return Normalized(sum) == kZero ? own : Normalized(sum);
}

}  // namespace

void AddFacets(Model& model, std::span<const Facet> facets, double crease, int bone) {
    std::map<Cell, Points> normalsAround;
    for (const Facet& facet : facets) {
        const Vec3 normal = facet.face.AreaNormal();
        for (const Vec3 corner : facet.face.corners) normalsAround[CellOf(corner)].push_back(normal);
    }

    std::map<std::tuple<Cell, Cell, std::array<std::uint8_t, 4>>, std::uint32_t> known;
    for (const auto& [face, colors] : facets) {
        const Vec3 own = face.AreaNormal();
        if (glm::length(own) < kSmallestArea) continue;
        std::vector<std::uint32_t> fan;
        for (std::size_t i = 0; i < face.corners.size(); ++i) {
            const Cell cell = CellOf(face.corners[i]);
            const Vec3 normal = BlendedNormal(Normalized(own), normalsAround[cell], crease);
            const auto [entry, isNew] =
                known.try_emplace({cell, CellOf(normal), colors[i].ToBytes()}, model.vertices.size());
            if (isNew) model.vertices.push_back({face.corners[i], normal, colors[i], bone});
            fan.push_back(entry->second);
            if (i >= 2 && fan[0] != fan[i - 1] && fan[i - 1] != fan[i] && fan[i] != fan[0]) {
                model.indices.insert(model.indices.end(), {fan[0], fan[i - 1], fan[i]});
            }
        }
    }
}

}  // namespace bake
