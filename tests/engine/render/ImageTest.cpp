#include <gmock/gmock.h>

#include "engine/render/Image.h"
#include "support/Pictures.h"

using namespace engine;

namespace {

TEST(ImageTest, APictureThatClaimsTooMuchIsRefusedBeforeItIsDecoded) {
    std::string png = Image::Filled(3, 2, kWhite).EncodePng();
    EXPECT_TRUE(Image::Decode(png, /*largestSide=*/3));
    EXPECT_FALSE(Image::Decode(png, 2));
    // Decoding would make up a gigabyte of pixels.
    EXPECT_FALSE(Image::Decode(JpegClaiming(Image::kLargestSide * 2)));

    // Its data would have 2 GB set aside.
    const std::size_t data = png.find("IDAT");
    png.replace(data - 4, 4, "\x7F\xFF\xFF\xF0");
    EXPECT_FALSE(Image::Decode(png));
}

/// The JPEG with a code table of its own put first, for a component that it has not. Its `codes` are 15 or 16 bits
/// long, so that they fit.
std::string WithCodeTable(std::string jpeg, int codes) {
    constexpr int kMostOfALength = 255;
    std::string table{"\x03", 1};
    table.append(14, '\0');
    table += static_cast<char>(codes - kMostOfALength);
    table += static_cast<char>(kMostOfALength);
    table.append(codes, '\0');
    const std::size_t length = 2 + table.size();
    jpeg.insert(2, std::string{'\xFF', '\xC4', static_cast<char>(length >> 8), static_cast<char>(length)} + table);
    return jpeg;
}

/// The JPEG with each of its code tables turned into a comment, so that its scan uses tables it never defines.
std::string WithoutCodeTables(std::string jpeg) {
    for (std::size_t at = jpeg.find("\xFF\xC4"); at != jpeg.npos; at = jpeg.find("\xFF\xC4", at)) jpeg[at + 1] = '\xFE';
    return jpeg;
}

TEST(ImageTest, AJpegsCodeTablesMayNotBeOverfullAndAreEmptyWhenMissing) {
    const std::string jpeg = EncodeJpeg(Image::Filled(16, 16, kWhite));
    EXPECT_TRUE(Image::Decode(WithCodeTable(jpeg, 256)));
    EXPECT_FALSE(Image::Decode(WithCodeTable(jpeg, 257)));
    // A table that is never defined is empty rather than old bytes: no code means anything, and all is grey.
    const std::optional<Image> bare = Image::Decode(WithoutCodeTables(jpeg));
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->bytes, Image::Filled(16, 16, Color::FromBytes(128, 128, 128, 255)).bytes);
}

}  // namespace
