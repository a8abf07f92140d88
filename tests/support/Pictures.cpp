/*
 * Turns pictures into JPEG and PNG files in memory, and forges a JPEG whose header lies about its
 * size. Both encoders share Encode, which packs the pixels and collects the output, and pass it
 * the library call to make.
 */
#include "support/Pictures.h"

#include <stb_image_write.h>

#include "engine/core/Error.h"

using namespace engine;

namespace {

constexpr int kQuality = 50;
constexpr std::string_view kFrameMarker = "\xFF\xC0";
/// From the frame's marker: its length (2 bytes), its precision (1), then its height and its width (2 each).
constexpr std::size_t kHeightAt = 5;

/// Runs one of the writers on the picture's first `channels` of every pixel, and gives the file.
std::string Encode(const Image& picture, int channels, auto write) {
    std::string pixels;
    // The source has four bytes a pixel. With two channels, bytes 0 and 1 are kept, then 4 and 5,
    // and so on.
    for (std::size_t at = 0; at < picture.bytes.size(); at += 4) {
        pixels.append(reinterpret_cast<const char*>(&picture.bytes[at]), channels);
    }
    std::string file;
    // The library may hand over the file in several pieces, so each is appended. The lambda
    // captures nothing, as it must convert to a plain function pointer; the string travels through
    // `to`.
    const auto append = [](void* to, void* bytes, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), size);
    };
    if (!write(append, &file, picture.width, picture.height, channels, pixels.data())) {
        throw Error("A picture of {} by {} can't be encoded", picture.width, picture.height);
    }
    return file;
}

// The high byte goes first, as JPEG headers have it: 2049 is stored as 8, then 1.
void PutBigEndian(std::string& file, std::size_t at, int value) {
    file[at] = static_cast<char>(value >> 8);
    file[at + 1] = static_cast<char>(value);
}

}  // namespace

std::string EncodeJpeg(const Image& picture, int channels) {
    return Encode(picture, channels, [](auto append, void* to, int width, int height, int count, const void* pixels) {
        return stbi_write_jpg_to_func(append, to, width, height, count, pixels, kQuality);
    });
}

std::string EncodePng(const Image& picture, int channels) {
    return Encode(picture, channels, [](auto append, void* to, int width, int height, int count, const void* pixels) {
        // A stride of 0 tells the library that rows follow each other without gaps, as Encode
        // packs them.
        return stbi_write_png_to_func(append, to, width, height, count, pixels, /*stride=*/0);
    });
}

std::string JpegClaiming(int side) {
    std::string jpeg = EncodeJpeg(Image::Filled(16, 16, kWhite));
    // The frame header comes before the compressed data, so the first match is the real marker.
    // The 16 by 16 picture's data stays as it was.
    const std::size_t frame = jpeg.find(kFrameMarker);
    PutBigEndian(jpeg, frame + kHeightAt, side);
    PutBigEndian(jpeg, frame + kHeightAt + 2, side);
    return jpeg;
}
