/*
 * Samples two lists of colour stops into one row of pixels, the first list over the left half and
 * the second over the right. Each call to `Initialize` bakes a new texture, keeps it and returns
 * it.
 */
#include "world/look/TwoGradientToTexture.h"

#include "engine/render/Texture.h"
#include "engine/scene/Type.h"

using namespace engine;

ENGINE_COMPONENT(TwoGradientToTexture);

namespace {

Color Evaluate(const TwoGradientToTexture::Gradient& stops, double at) {
    if (stops.empty()) return kWhite;
    // Finds the first stop beyond `at`, which needs the stops sorted. Outside their range the
    // nearest end colour holds.
    const auto next = std::ranges::upper_bound(stops, at, {}, &TwoGradientToTexture::Stop::at);
    if (next == stops.begin()) return next->color;
    const auto& previous = *std::prev(next);
    return next == stops.end() ? previous.color
                               : Lerp(previous.color, next->color, InverseLerp(previous.at, next->at, at));
}

}  // namespace

void TwoGradientToTexture::Stop::Describe(Type<Stop>& type) {
    type.Field("at", &Stop::at).Field("color", &Stop::color);
}

void TwoGradientToTexture::Describe(Type<TwoGradientToTexture>& type) {
    type.Field("firstGradient", &TwoGradientToTexture::firstGradient)
        .Field("secondGradient", &TwoGradientToTexture::secondGradient)
        .Field("pixelWidth", &TwoGradientToTexture::pixelWidth);
}

std::shared_ptr<Texture> TwoGradientToTexture::Initialize() {
    Image row = Image::Filled(std::max(pixelWidth, 1), 1, kWhite);
    // At 64 wide this is 31.5: pixel 31 reads the first gradient at 0.98, pixel 32 the second at
    // 0.02, and pixel 63 reaches 1.
    const double half = std::max(row.width - 1, 1) / 2.0;
    for (int i = 0; i < row.width; ++i) {
        row.SetPixel(i, 0,
                     2 * i < row.width ? Evaluate(firstGradient, i / half) : Evaluate(secondGradient, i / half - 1));
    }
    return gradientTexture = std::make_shared<Texture>(std::move(row));
}
