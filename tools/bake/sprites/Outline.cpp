#include "bake/sprites/Outline.h"

#include "engine/core/Palette.h"

namespace bake {
namespace {

/// The lip's depth as a share of the outline's width.
constexpr double kLip = 0.6;

/// One pixel of the pen that traces the picture: a disc drawn out downward.
struct PenPixel {
    int x;
    int y;
    double reach;
};

std::vector<PenPixel> MakePen(double width) {
    std::vector<PenPixel> pen;
    const int extent = engine::CeilToInt(width * (1 + kLip)) + 1;
    for (int y = -extent; y <= extent; ++y) {
        for (int x = -extent; x <= extent; ++x) {
            const double reach = width - std::hypot(x, y - engine::Clamp(y, 0, width * kLip));
            if (reach > -1) pen.push_back({x, y, reach});
        }
    }
    return pen;
}

}  // namespace

Bitmap Outlined(const Bitmap& picture, double width) {
    const auto isInside = [&](int x, int y) { return x >= 0 && y >= 0 && x < picture.width && y < picture.height; };
    const auto alphaAt = [&](int x, int y) {
        return isInside(x, y) ? picture.pixels[4UL * (y * picture.width + x) + 3] / 255.0 : 0;
    };

    // A pixel's alpha tells how far into it the edge lies, which keeps the outline as smooth as the picture.
    std::vector<double> cover(picture.pixels.size() / 4);
    const std::vector<PenPixel> pen = MakePen(width);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const double alpha = alphaAt(x, y);
            const double least = std::min({alphaAt(x - 1, y), alphaAt(x + 1, y), alphaAt(x, y - 1), alphaAt(x, y + 1)});
            if (alpha == 0 || least == 1) continue;
            for (const PenPixel& dot : pen) {
                if (!isInside(x + dot.x, y + dot.y)) continue;
                double& covered = cover[(y + dot.y) * picture.width + x + dot.x];
                covered = std::max(covered, engine::Clamp01(dot.reach + alpha));
            }
        }
    }

    const std::array<std::uint8_t, 4> ink = engine::ParseColor("ink")->ToBytes();
    Bitmap result = picture;
    for (std::size_t i = 0; i < result.pixels.size(); ++i) {
        const double showing = cover[i / 4] * (1 - picture.pixels[i / 4 * 4 + 3] / 255.0);
        result.pixels[i] += engine::RoundToInt(ink[i % 4] * showing);
    }
    return result;
}

}  // namespace bake
