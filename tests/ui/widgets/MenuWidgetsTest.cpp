/*
 * Runs the small menu widgets in the real engine. A test writes its nodes as YAML, shows them,
 * then steps time or touches the screen and reads back colours, texts and places. Where a carousel
 * is involved, a slot's UIScrollClick sends the tapped pixel to the CarouselOwner, which passes it
 * to CenterOnChild and notes the answer. The expected numbers rest on about 60 steps to a second.
 */
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchArea.h"
#include "engine/widgets/TouchRouter.h"
#include "foundation/profile/PlayerInfo.h"
#include "foundation/startup/GlobalInit.h"
#include "progression/upgrades/Upgrades.h"
#include "support/WidgetTest.h"
#include "ui/widgets/CenterOnChild.h"
#include "ui/widgets/LabelHelpers.h"
#include "ui/widgets/ScreenFitting.h"
#include "ui/widgets/ScrollHelpers.h"
#include "ui/widgets/ScrollViewHeightResizer.h"
#include "ui/widgets/UIButtonOverlayOff.h"
#include "ui/widgets/UISpinner.h"
#include "ui/widgets/UITierHelper.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

/// Answers a carousel's taps as the helmet screen does.
class CarouselOwner final : public Component {
public:
    static void Describe(Type<CarouselOwner>& type) { type.Message("ScrollClicked", &CarouselOwner::ScrollClicked); }

    void ScrollClicked(Vec2 pixel) {
        // True means that the tapped slot was the chosen one already. Otherwise the call chooses
        // it and starts to centre it.
        const bool confirmed = node().GetInChildren<CenterOnChild>()->CenterOnClosestChildAtPosition(pixel);
        taps.push_back(UIScrollClick::TappedSlot()->name() + (confirmed ? " confirmed" : ""));
    }

    std::vector<std::string> taps;
};
ENGINE_COMPONENT(CarouselOwner);

class MenuWidgets : public WidgetTest {
protected:
    /// With a navigator, which knows the root.
    void ShowInMenus(const std::string& children) {
        root = Load("use: ui\nchildren:\n" + children);
        Step();
    }

    // Slots are 80 units wide and lie 80 apart, so they touch without gaps. The view of 288 units
    // shows three whole slots around a centred one and a strip of 24 on either side.
    void ShowCarousel() {
        Show(R"(
          - name: View
            CarouselOwner: {}
            Panel: {clipSize: [288, 100]}
            ScrollView: {canMoveHorizontally: true, canMoveVertically: false, bounded: false}
            children:
              - name: Slots
                Grid: {cellWidth: 80}
                CenterOnChild: {}
                children: [{name: Slot$(i), repeat: {count: 6}, TouchArea: {size: 80}, UIScrollClick: {target: View}}])");
    }

    void SetUp() override { GlobalInit::LoadTables(); }
};

TEST_F(MenuWidgets, ButtonColoursFollowPressAndState) {
    Show("  - {use: ui-button, name: Go, UIButtonOverlayOff: {fillSprite: Fill, overlay: Shine, buttonType: Primary}}");
    UIButtonOverlayOff& look = The<UIButtonOverlayOff>("Go");
    // A reference, so each check below reads the colour of that moment.
    const Color& fill = The<Sprite>("Fill").color;
    Touch(TouchPhase::Began, {0, 0});
    EXPECT_EQ(fill, Color::FromBytes(40, 127, 13));
    EXPECT_EQ(The<Sprite>("Shine").color, Color::FromBytes(139, 194, 62, 0));

    look.DURATION = 0.1;
    The<TouchArea>("Go").clickHandler = [&] { look.GoToSelectedState(); };
    Touch(TouchPhase::Ended, {0, 0});
    // While locked, the look ignores GoToNormalState and the button takes no touches. Ten steps
    // last longer than the 0.1 seconds of DURATION, so the colour checked next is a final one and
    // not part of a fade.
    look.LockState(true);
    look.GoToNormalState();
    Step(10);
    EXPECT_EQ(fill, Color::FromBytes(54, 137, 190));
    EXPECT_FALSE(The<TouchArea>("Go").enabled());

    look.LockState(false);
    // Switching the root off puts the button back to its normal look at once. No step runs before
    // the checks, so this can't depend on a fade.
    root->SetActive(false);
    EXPECT_EQ(fill, Color::FromBytes(70, 157, 43));
    EXPECT_TRUE(The<TouchArea>("Go").enabled());
}

TEST_F(MenuWidgets, ACarouselSelectsByOneTapAndConfirmsByAnother) {
    ShowCarousel();
    The<CenterOnChild>("Slots").CenterOnTransform(At("Slot2"), true);
    // The root isn't one of the slots, so this call must leave Slot2 as the choice.
    The<CenterOnChild>("Slots").CenterOnTransform(root, true);
    Step(30);
    EXPECT_NEAR(At("Slot2").position().x, 0, 1e-9);

    // With Slot2 at 0, Slot3 reaches from 40 to 120 and is hit at 90.
    Tap({90, 0});
    // Slot3 is on its way to the middle but still lies under 70. It counts as chosen from the
    // first tap on, so this one confirms it before it has arrived.
    Tap({70, 0});
    Step(60);
    Tap({0, 0});
    EXPECT_THAT(The<CarouselOwner>("View").taps, ElementsAre("Slot3", "Slot3 confirmed", "Slot3 confirmed"));
    EXPECT_NEAR(At("Slot3").position().x, 0, 1e-9);
}

TEST_F(MenuWidgets, AFlickedCarouselSettlesWhereItsMomentumPoints) {
    ShowCarousel();
    // The finger covers 60 units, less than one slot. The speed it has when it lifts takes the
    // list on to Slot3.
    Drag({30, 0}, {-30, 30}, 6);
    Step(60);
    EXPECT_EQ(The<CenterOnChild>("Slots").centeredObject()->name(), "Slot3");
    // The length takes in y as well: the drag also rose by 30 units, which a list that moves only
    // sideways must ignore.
    EXPECT_LT(glm::length(At("Slot3").position()), 1e-9);
    EXPECT_THAT(The<CarouselOwner>("View").taps, IsEmpty());
}

TEST_F(MenuWidgets, AResizedListIsBlockedAboveAndBelowEvenInAShortWindow) {
    Display::Resize(180, 320);
    ShowInMenus(R"(
      - name: Screen
        position: [0, -284.5]
        Panel: {band: 9}
        ScrollViewHeightResizer: {_scrollBar: ScrollBar, _scrollCollider: Reach, _scrollPanel: View, _grid: Rows,
                                  _staticObjectsHeight: 169, _addTopCollider: true, _addBottomcollider: true}
        children: [{use: ui-list}, {name: Reach, TouchArea: {size: [300, 1]}}])");
    // A new layout must not add another pair of blockers. The count stays at the list, Reach and
    // one blocker at each end.
    The<ScrollViewHeightResizer>("Screen").rearrange = true;
    Step();
    // The root is 569 units high, twice 284.5, and 569 less the static 169 leaves 400.
    EXPECT_EQ(The<ScrollViewHeightResizer>("Screen").clipping().size().y, 400);
    EXPECT_EQ(At("Screen").childCount(), 4);
    // The view reaches from -200 to 200, so 205 and -205 lie just outside it and 195 just inside.
    const std::pair<double, std::string> reached[] = {
        {205, "TopScrollBlocker"}, {195, "Reach"}, {0, "Reach"}, {-205, "BottomScrollBlocker"}};
    for (const auto& [y, name] : reached) EXPECT_EQ(TouchRouter::Pick(PixelOf({0, y}))->node().name(), name);
}

TEST_F(MenuWidgets, FlyingTextFadesInItsSecondHalfAndThenGoes) {
    Show("  - {name: Fly, Label: {}, ScrollingTextLabel: {label: .}}");
    ScrollingTextLabel& fly = The<ScrollingTextLabel>("Fly");
    // A duration of 0 is refused with the error checked at the end, and the next call can still
    // start.
    fly.StartScrolling("never", kZero, kZero, 0, 0, true);
    fly.StartScrolling("+1", kZero, {0, 60, 0}, 1, 0.5, true);
    // "+1" is already flying, so this call changes nothing.
    fly.StartScrolling("ignored", kZero, kZero, 1, 0, false);
    // 44 steps are close to three quarters of the second. The text has risen 0.75 * 60 = 45 units,
    // and the fade, which began at 0.5, is half done. The tolerances leave room for about one
    // step.
    Step(44);
    EXPECT_EQ(fly.label->text(), "+1");
    EXPECT_NEAR(fly.label->alpha(), 0.5, 0.04);
    EXPECT_NEAR(At("Fly").localPosition().y, 45, 1.1);
    // This goes past the full second, and the node removes itself. `fly` must not be used from
    // here on.
    Step(20);
    EXPECT_EQ(root->childCount(), 0);
    EXPECT_THAT(errors, ElementsAre("Duration must be > 0"));
}

TEST_F(MenuWidgets, TierSlotsShowWhatHasBeenBought) {
    Show("  - {name: Tiers, UITierHelper: {}}");
    const int last = Upgrades::upgrades->At(PropType::coinmagnet).numberOfTiers - 1;
    The<UITierHelper>("Tiers").SetupTiers(PropType::coinmagnet);
    for (int tier = 1; tier <= last; ++tier) {
        PlayerInfo::Instance().IncreasePowerupTier(PropType::coinmagnet);
        EXPECT_EQ(The<UITierHelper>("Tiers").ResetTiers(), tier == last);
        // SetupTiers makes `last` slots, and each tier bought adds an active one on top. With two
        // bought there are last + 2 children.
        EXPECT_EQ(At("Tiers").childCount(), last + tier);
    }
    EXPECT_EQ(At("ActiveSlot2").localPosition().x, 30);
}

TEST_F(MenuWidgets, SmallHelpersDoTheirWorkAtTheStart) {
    ShowInMenus(R"(
      - {name: Long, Label: {text: Éééééééééééééééé, size: [60, 16], overflow: Cut}, UILabelLimiter: {}}
      - {name: Short, Label: {text: Fits well, size: [90, 16], overflow: Cut}, UILabelLimiter: {}}
      - {name: Front, position: [5, 5], Label: {text: Hi}, UITextShadowHelper: {shadow: Other, shadowOffset: [2, -2, 0]}}
      - {name: Other, Label: {}}
      - {name: Still, Panel: {}, UIPanelStaticDelayer: {framesToWait: 3}}
      - {name: Wait, Sprite: {sprite: spinner}, UISpinner: {_speed: 600, _rotateClockWise: true, _startManually: true}}
      - {name: Tall, Widget: {size: 10}, UIWidgetResizer: {_anchorBackground: .}, CenterAnchor: {useY: true}}
      - {name: Scrolled, position: [0, 10.3], Panel: {clipSize: 9}, ScrollView: {}, ScrollPanelPixelPerfect: {}}
      - {name: Eye, Camera: {}, UICameraScreenClipping: {}})");
    // The letter takes two bytes in UTF-8, so a cut by bytes could split it. A whole one must
    // stand before the dots.
    EXPECT_THAT(The<Label>("Long").text(), testing::EndsWith("é..."));
    EXPECT_EQ(The<Label>("Short").text(), "Fits well");
    // The front label's place plus the offset: 5 + 2 and 5 - 2.
    EXPECT_EQ(At("FrontShadow").localPosition(), Vec3(7, 3, 0));
    EXPECT_EQ(The<Label>("FrontShadow").text(), "Hi");
    EXPECT_EQ(The<Widget>("Tall").height(), 569 - 84);
    EXPECT_EQ(At("Tall").localPosition().y, 284.5);
    // The panel starts between two pixels at 10.3 units and must be moved onto a whole one.
    EXPECT_NEAR(PixelOf(At("Scrolled").position()).y, 497, 1e-9);
    // One step has run so far, fewer than the three frames to wait.
    EXPECT_FALSE(The<Panel>("Still").widgetsAreStatic);
    EXPECT_FALSE(The<Sprite>("Wait").enabled());

    The<UISpinner>("Wait").StartSpinning();
    // The spinner must turn even while time stands still. Three steps at 600 degrees a second make
    // 30 degrees, and clockwise from 0 that reads as 330.
    Time::setScale(0);
    Step(3);
    EXPECT_TRUE(The<Panel>("Still").widgetsAreStatic);
    EXPECT_NEAR(At("Wait").localEuler().z, 330, 1e-6);

    EXPECT_NEAR(The<Camera>("Eye").viewport.x, 0.05, 1e-9);
    Display::Resize(1536, 2048);
    The<UICameraScreenClipping>("Eye").CalculateClipping(false);
    EXPECT_NEAR(The<Camera>("Eye").viewport.width, 300 / 360.0, 1e-9);
    EXPECT_THAT(errors, IsEmpty());
}

}  // namespace
