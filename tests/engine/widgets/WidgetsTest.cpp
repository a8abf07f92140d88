/*
 * Checks text layout, labels, drawing, the sprite atlas, layout widgets, tweens and springs. Show
 * builds a small tree of widgets from a description, and the tests read positions, sizes or pixels
 * back, after some steps where the widgets need time. The tests of motion set the time scale to 0,
 * since tweens and springs can go on while the game is paused.
 */
#include "engine/platform/Display.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Spring.h"
#include "engine/widgets/Survey.h"
#include "engine/widgets/Tween.h"
#include "engine/widgets/text/Font.h"
#include "support/WidgetTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using Widgets = WidgetTest;

TEST_F(Widgets, TextWrapsThenShrinksOrIsCut) {
    const std::string text = "Mind the gap between the train and the platform";
    const auto layOut = [](std::string_view words, const TextFormat& format) {
        return LayOutText(words, *Font::Load("body"), format);
    };

    // A height of 0 sets no limit, so the text keeps its size of 16 and grows beyond 48 in height.
    const TextLayout wrapped = layOut(text, {.box = {100, 0}});
    EXPECT_EQ(wrapped.fontSize, 16);
    EXPECT_LE(wrapped.size.x, 100);
    EXPECT_GT(wrapped.size.y, 48);

    const TextLayout shrunk = layOut(text, {.box = {100, 36}});
    EXPECT_LT(shrunk.fontSize, 16);
    EXPECT_LE(shrunk.size.y, 36);
    EXPECT_EQ(shrunk.shownLength, text.size());
    EXPECT_LT(layOut("Unbreakable", {.box = {60, 200}}).size.y, 16) << "a word shrinks before it breaks";

    const TextLayout cut = layOut(text, {.box = {100, 0}, .maxLines = 1, .overflow = Overflow::Cut});
    EXPECT_EQ(text.substr(0, cut.shownLength), "Mind the gap ");
    EXPECT_EQ(layOut("1111", {.evenDigits = true}).size, layOut("8080", {.evenDigits = true}).size);
    EXPECT_FALSE(layOut(text, {.box = {0.5, 0.5}}).letters.empty());
}

TEST_F(Widgets, LabelsReadAsThePlayerSeesThem) {
    Show(R"(
      - {name: Marked, Label: {text: "[ff0000]Red[-] [ticket] [-][12345"}}
      - {Label: {text: "[ff0000]", markup: false}}
      - {Label: {text: Faded}, Panel: {alpha: 0}}
      - {Label: {text: Away}, position: [0, 400]}
      - {Label: {text: Off, enabled: false}})");
    // A lone [-] vanishes like a working tag, while an unknown or unclosed bracket is plain text.
    // The faded, far away and disabled labels do not count.
    EXPECT_THAT(VisibleLabels(), ElementsAre("Red [ticket] [12345", "[ff0000]"));

    Label& label = The<Label>("Marked");
    label.setText("????");
    const int width = label.width();
    // Four marks are expected: one for FF, one for the broken pair E2 82, one for a letter missing
    // from the font and one for F0.
    label.setText("\xFF\xE2\x82駅\xF0");
    EXPECT_EQ(label.width(), width) << "bad bytes and unknown letters are question marks";
}

TEST_F(Widgets, AreDrawnInOrderClippedAndBatchedAtAnySize) {
    Show(R"(
      - {use: ui-camera, with: {depth: 0, layers: [2DGUI]}, Camera: {clear: Color}}
      - {Sprite: {sprite: white, size: 40, color: ff0000, depth: 1}}
      - {Label: {text: I, fontSize: 200}}
      - {position: [100, 0], Panel: {clipSize: 20}, Sprite: {sprite: white, size: 60}}
      - {position: [-100, 0], Sprite: {sprite: white, size: 60, fill: Radial, fillAmount: 0.3}}
      - {position: [0, -200], layer: 2DOVERLAY, Sprite: {sprite: white, size: 60}}
      - {use: ui-button, repeat: {count: 3}, position: [$(i * 100 - 100), 200], with: {text: Go, width: 80}})");
    // The sprite of 60 at x = 100 is clipped to 20, thus from 90 to 110, so 120 is black. A fill
    // of 0.3 spans 108 degrees, which take in the upper right point but not the lower one. The
    // sprite at y = -200 is on a layer that this camera does not list.
    const std::pair<Vec2, Color> expected[] = {
        {{0, 0}, {1, 0, 0, 1}}, {{0, 50}, kWhite},    {{100, 0}, kWhite},  {{120, 0}, kBlack},
        {{-80, 20}, kWhite},    {{-80, -20}, kBlack}, {{0, -200}, kBlack},
    };
    for (const int height : {480, 960}) {
        Display::Resize(height * 9 / 16, height);
        EXPECT_LE(Screen::Draw().calls, 5);
        const Image picture = Screen::Read();
        for (const auto& [point, color] : expected) {
            const Vec2 pixel = PixelOf(point);
            // PixelOf counts upwards and the picture's rows downwards. With a height of 480, a y
            // of 100.5 rounds up to 101 and is read in row 379.
            EXPECT_EQ(picture.Pixel(FloorToInt(pixel.x), height - CeilToInt(pixel.y)).WithAlpha(1).ToHex(),
                      color.ToHex())
                << point.x << ", " << point.y;
        }
    }
}

TEST_F(Widgets, TheAtlasIsReadAtTheSizeThatThePictureNeeds) {
    Atlas& atlas = Atlas::Instance();
    const Texture& picture = atlas.texture(kSpritePixelsPerUnit / 2);
    const int halfWidth = picture.width();
    EXPECT_EQ(&atlas.texture(kSpritePixelsPerUnit), &picture) << "replaced in place, for the sprites already drawn";
    // `picture` still names the same object, so its width here is that of the finer picture.
    EXPECT_EQ(picture.width(), 2 * halfWidth);
    EXPECT_EQ(atlas.texture(kSpritePixelsPerUnit / 2).width(), 2 * halfWidth) << "kept at the finest size";
}

TEST_F(Widgets, LayoutSkipsInactiveChildren) {
    Show(R"(
      - name: Table
        Table: {spacing: 2}
        children:
          - {name: First, Widget: {size: 10}}
          - {active: false, Widget: {size: 99}}
          - {name: Second, Widget: {size: 20, pivot: Bottom}}
      - Grid: {columns: 2, cellWidth: 40, cellHeight: 30, centered: true}
        children: [{name: A}, {active: false}, {name: B}, {name: C}]
      - {position: [7, 7], children: [{name: Corner, Anchor: {side: BottomRight, pixelOffset: [-10, 5]}}]})");
    // 10 for First, 2 of spacing and 20 for Second make 32, its lower edge; the inactive 99 adds
    // nothing. Once Second is moved to the front, it takes 20 and the gap 2, so the middle of
    // First lies at -27.
    EXPECT_EQ(At("Second").localPosition().y, -32);
    EXPECT_EQ(At("B").localPosition(), Vec3(20, 0, 0));
    EXPECT_EQ(At("C").localPosition(), Vec3(0, -30, 0));
    EXPECT_LT(glm::distance(At("Corner").position(), Vec3(150, -279.5, 0)), 0.1);

    At("Second").setSiblingIndex(0);
    The<Table>("Table").RepositionLater();
    Step();
    EXPECT_EQ(At("First").localPosition().y, -27);
}

TEST_F(Widgets, TweensRunWhilePausedAndEndAsTheirStyleSays) {
    Time::setScale(0);
    Show(R"(
      - {name: Once, TweenPosition: {to: [60, 0, 0], duration: 0.5}}
      - {name: Entrance, Panel: {}, TweenAlpha: {style: Entrance, duration: 0.5}}
      - {use: ui-pulse})");
    Step(40);
    EXPECT_EQ(At("Once").localPosition().x, 60);
    EXPECT_FALSE(The<Tween>("Once").enabled());
    EXPECT_EQ(The<Panel>("Entrance").alpha, 1);
    EXPECT_GT(At("Pulse").localScale().x, 1);

    // Stopped first, the pulse has to be at rest after the root goes off and on. The entrance
    // starts anew from 0, and the finished tween keeps its end value.
    The<Tween>("Pulse").Stop();
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(At("Once").localPosition().x, 60);
    EXPECT_EQ(The<Panel>("Entrance").alpha, 0);
    EXPECT_EQ(At("Pulse").localScale(), kOne);
}

TEST_F(Widgets, ANewSpringReplacesTheOldAndItsCallback) {
    Show("  - name: Banner");
    std::string finished;
    Spring::Begin(At("Banner"), {0, 100, 0}, 10).onFinished = [&] { finished += "old"; };
    Step(5);
    Time::setScale(0);
    // The last argument lets this spring run at time scale 0. The old one must go without calling
    // back, or "old" would be in the text.
    Spring::Begin(At("Banner"), {0, -50, 0}, 10, true).onFinished = [&] { finished += "new"; };
    Step(60);
    EXPECT_EQ(At("Banner").localPosition(), Vec3(0, -50, 0));
    EXPECT_EQ(finished, "new");
}

}  // namespace
