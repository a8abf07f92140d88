/*
 * Draws SVG symbols into a packed atlas and checks its pixels, index and errors. Bake wraps the
 * symbols in a sheet with one style class, and the drawing test reads colours back through the
 * encoded PNG and the uv rectangles of the index.
 */
#include <gmock/gmock.h>

#include "bake/sprites/Packing.h"
#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/render/Image.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

bake::PackedAtlas Bake(const std::string& symbols) {
    const std::string sheet = "<svg xmlns=\"http://www.w3.org/2000/svg\">\n" + symbols + "</svg>";
    return bake::Pack(bake::DrawSheet(sheet, ".red { fill: #F00 }", "sheet.svg"));
}

TEST(SpriteBaker, DrawsEachSymbolWhereItsEntrySays) {
    const bake::PackedAtlas atlas = Bake(R"(
        <symbol id="dot" viewBox="0 0 16 16" data-outline="2"><circle class="red" cx="8" cy="8" r="4"/></symbol>
        <symbol id="twin" viewBox="0 0 16 16" data-outline="2"><use href="#dot"/></symbol>
        <symbol id="veil" viewBox="0 0 8 8" data-border="1 2 3 4"><path class="red" opacity="0.5" d="M0 0H8V8H0Z"/></symbol>)");
    const engine::Json index = *engine::ParseJson(atlas.index);
    const engine::Image image = *engine::Image::Decode(bake::EncodePng(atlas.bitmap));
    // x is a fraction of the sprite's width, and the row sampled is the middle of its rectangle.
    const auto colorAt = [&](const std::string& name, double x) {
        const std::vector<double> uv = index[name]["uv"];
        return image.Pixel(engine::FloorToInt(engine::Lerp(uv[0], uv[2], x) * image.width),
                           engine::FloorToInt((uv[1] + uv[3]) / 2 * image.height));
    };

    EXPECT_EQ(colorAt("dot", 0.5), (engine::Color{1, 0, 0, 1}));
    // The circle begins at x 4 and its outline of 2 reaches out to 2, so 3 of 16 lies within the
    // outline. The next sample, at about 0.3 of 16, lies outside it.
    EXPECT_EQ(colorAt("dot", 3 / 16.0), engine::Color::FromHex("26233A"));
    EXPECT_EQ(colorAt("dot", 0.02).a, 0);
    // Half opacity has to leave red at 1, where premultiplied colour would give 0.5.
    EXPECT_EQ(colorAt("veil", 0.5).r, 1) << "alpha is straight";
    // Both symbols draw the same picture, so they share one place in the atlas.
    EXPECT_EQ(index["twin"]["uv"], index["dot"]["uv"]);
    EXPECT_EQ(index["veil"]["border"], engine::Json({1, 2, 3, 4}));
}

TEST(SpriteBaker, RefusesByFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(<symbol id="a" viewBox="0 0 8"/>)", "sheet.svg:2: viewBox takes 4 numbers"},
        {R"(<symbol viewBox="0 0 8 8"/>)", "sheet.svg:2: a sprite needs an id"},
        {R"(<symbol id="a" viewBox="0 0 8 8" data-border="4 0 4 0"/>)", "leaves no middle"},
        {R"(<symbol id="a" viewBox="0 0 8 9000"/>)", "pixels a side"},
        {R"(<symbol id="a" viewBox="0 0 8 8"><g></symbol>)", "sheet.svg:2"},
        {"<symbol id=\"a\" viewBox=\"0 0 8 8\"/>\n<symbol id=\"a\" viewBox=\"0 0 9 9\"/>",
         "sheet.svg:3: there is another"},
    };
    for (const auto& refused : cases) {
        EXPECT_THAT([&] { Bake(refused.first); }, ThrowsMessage<engine::Error>(HasSubstr(refused.second)));
    }
}

}  // namespace
