/*
 * Creates, decodes, encodes and edits pictures of four bytes a pixel. `Decode` goes from cheap
 * checks to costly ones: the leading bytes, the guard for that format, the size in the header, and
 * only then the pixels. stb_image and stb_image_write do the format work, while the editing
 * methods reach pixels through `at`, whose index is checked against `bytes`.
 */
#include "engine/render/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/render/DecoderGuards.h"

namespace engine {
namespace {

constexpr int kChannels = 4;

constexpr std::string_view kPngStart = "\x89PNG";
constexpr std::string_view kJpegStart = "\xFF\xD8\xFF";

bool IsPngOrJpeg(std::string_view file) { return file.starts_with(kPngStart) || file.starts_with(kJpegStart); }

}  // namespace

Image Image::Filled(int width, int height, Color color) {
    // Widened before multiplying, so that the product is not computed in `int`.
    Image image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * kChannels)};
    const auto pixel = color.ToBytes();
    for (std::size_t i = 0; i < image.bytes.size(); ++i) image.bytes[i] = pixel[i % kChannels];
    return image;
}

std::optional<Image> Image::Decode(std::string_view file, int largestSide) {
    // stb_image would try other formats as well, and it takes the length as an `int`.
    if (!IsPngOrJpeg(file) || file.size() > INT_MAX) return std::nullopt;
    if (file.starts_with(kJpegStart) ? HasOverfullCodeTable(file) : HasChunkPastTheEnd(file)) return std::nullopt;
    const auto* data = reinterpret_cast<const stbi_uc*>(file.data());
    const int size = static_cast<int>(file.size());

    Image image;
    int stored = 0;
    if (!stbi_info_from_memory(data, size, &image.width, &image.height, &stored)) return std::nullopt;
    if (std::max(image.width, image.height) > largestSide) {
        Log::Warning("A picture of {} by {} is refused: a side may be {} at most", image.width, image.height,
                     largestSide);
        return std::nullopt;
    }

    // `kChannels` makes stb_image convert to four channels, whatever the file stores. The pointer
    // frees the pixels on every way out, even if `assign` throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels{
        stbi_load_from_memory(data, size, &image.width, &image.height, &stored, kChannels), stbi_image_free};
    if (!pixels) return std::nullopt;
    image.bytes.assign(pixels.get(), pixels.get() + image.width * image.height * kChannels);
    return image;
}

std::string Image::EncodePng() const {
    std::string file;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
    };
    // The last 0 tells the writer that the rows are packed without gaps.
    if (bytes.empty() || !stbi_write_png_to_func(append, &file, width, height, kChannels, bytes.data(), 0)) {
        throw Error("A picture of {} by {} can't be encoded", width, height);
    }
    return file;
}

Color Image::Pixel(int x, int y) const {
    const std::uint8_t* pixel = at(x, y);
    return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Image::SetPixel(int x, int y, Color color) { std::ranges::copy(color.ToBytes(), at(x, y)); }

void Image::CheckRoom(int x, int y, const Image& piece) const {
    if (x < 0 || y < 0 || x + piece.width > width || y + piece.height > height) {
        throw Error("A piece of {} by {} does not fit at {}, {}", piece.width, piece.height, x, y);
    }
}

void Image::Paste(int x, int y, const Image& piece) {
    CheckRoom(x, y, piece);
    // A piece may have rows but no width; `at` would throw on its empty `bytes`.
    if (piece.bytes.empty()) return;
    for (int row = 0; row < piece.height; ++row) std::copy_n(piece.at(0, row), piece.width * kChannels, at(x, y + row));
}

Image Image::Shrunk(int factor) const {
    // The division drops what doesn't fill a block: 5 pixels at a factor of 2 give 2, and the last
    // column is lost. `factor` must be at least 1.
    Image small = Filled(width / factor, height / factor, kClear);
    const int count = factor * factor;
    constexpr int kAlpha = kChannels - 1;
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            const auto source = [&](int i) { return at(x * factor + i % factor, y * factor + i / factor); };
            int alpha = 0;
            for (int i = 0; i < count; ++i) alpha += source(i)[kAlpha];
            std::uint8_t* pixel = small.at(x, y);
            pixel[kAlpha] = static_cast<std::uint8_t>((alpha + count / 2) / count);
            // The colour stays as `kClear` left it, and the division by `alpha` below is avoided.
            if (alpha == 0) continue;
            for (int channel = 0; channel < kAlpha; ++channel) {
                // Starting at half the divisor rounds to the nearest. Weighing by alpha keeps
                // clear pixels from tinting the edge: one pixel of 200 at alpha 255 beside three
                // clear ones gives (127 + 51000) / 255 = 200, with an alpha of 64. The sum fits an
                // `int` up to a factor of 181.
                int sum = alpha / 2;
                for (int i = 0; i < count; ++i) sum += source(i)[channel] * source(i)[kAlpha];
                pixel[channel] = static_cast<std::uint8_t>(sum / alpha);
            }
        }
    }
    return small;
}

}  // namespace engine
