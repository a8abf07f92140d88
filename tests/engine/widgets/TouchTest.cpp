/*
 * Drives touch widgets with simulated taps, drags and keys, and checks which of them reacts.
 * ShowAndListen builds the widgets from a description and makes the touch areas it finds record
 * their node's name in `clicks`, so that the order and number of clicks can be compared. Widgets
 * shown with plain Show record nothing there.
 */
#include "engine/scene/Time.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Survey.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/TouchArea.h"
#include "support/WidgetTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

class Touches : public WidgetTest {
protected:
    void ShowAndListen(const std::string& children) {
        Show(children);
        for (const Ref<TouchArea>& area : root->GetAllInChildren<TouchArea>()) {
            area->clickHandler = [this, name = area->node().name()] { clicks.push_back(name); };
        }
    }

    std::vector<std::string> clicks;
};

TEST_F(Touches, FrontmostIsByBandThenPanelDepthThenDepthThenTreeOrder) {
    ShowAndListen(R"(
      - {name: Band, Panel: {band: 1}, TouchArea: {size: 50}}
      - {Panel: {depth: 5}, children: [{name: Nested, Panel: {}, TouchArea: {size: 50}}]}
      - {name: Deep, TouchArea: {size: 50, depth: 9}}
      - {name: Early, TouchArea: {size: 50}}
      - {name: Late, TouchArea: {size: 50}})");
    EXPECT_THAT(ReachableButtons(), ElementsAre(Ref<Node>(At("Band"))));
    for (const char* name : {"Band", "Nested", "Deep", "Late", "Early"}) {
        // All five areas overlap at the origin. Each tap reaches the frontmost, which is then
        // disabled to uncover the next; among equals the later one in the tree is in front.
        Tap({0, 0});
        The<TouchArea>(name).SetEnabled(false);
    }
    EXPECT_THAT(clicks, ElementsAre("Band", "Nested", "Deep", "Late", "Early"));
}

TEST_F(Touches, APressThatIsAbandonedCoveredOrMadeByKeysIsNoClick) {
    ShowAndListen(R"(
      - {use: ui-button, name: Buy}
      - {name: Cover, active: false, TouchArea: {size: 500}})");
    Drag({0, 0}, {0, 200}, 3);

    Touch(TouchPhase::Began, {0, 0});
    Step(5);
    EXPECT_LT(At("Body").localScale().y, 1);
    App::SetFocused(false);
    Step(20);
    EXPECT_EQ(At("Body").localScale(), kOne);

    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
        Input::QueueTouch(phase, PixelOf({0, 0}), true);
    Step(3);

    // The press lands on the button but the release on the cover that appeared in between, so the
    // button is not clicked.
    Touch(TouchPhase::Began, {0, 0});
    At("Cover").SetActive(true);
    Touch(TouchPhase::Ended, {0, 0});
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(Touches, AButtonMayDestroyItselfWhenPressedOrClicked) {
    Show(R"(
      - {use: ui-button, name: Under}
      - {use: ui-button, name: Over})");
    The<TouchArea>("Over").pressHandler = [this](bool) { At("Over").Destroy(); };
    The<TouchArea>("Under").clickHandler = [this] { At("Under").Destroy(); };
    Tap({0, 0});
    // The tap whose press destroyed Over must not go on to click Under, or no child would be left.
    EXPECT_EQ(root->childCount(), 1);
    Tap({0, 0});
    EXPECT_EQ(root->childCount(), 0);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Touches, AListScrollsWhilePausedAndComesToRestWithinItsEnds) {
    ShowAndListen(R"(
      - use: ui-list
        with: {height: 200, spacing: 0, rows: {name: Row$(i), repeat: {count: 5}, Widget: {size: 100}, TouchArea: {}}})");
    Time::setScale(0);
    Tap({0, -140});  // A row is there, but clipped away.
    Drag({0, -80}, {0, 80}, 4);
    Tap({0, 0});  // Catches it in flight.
    EXPECT_THAT(clicks, IsEmpty());

    Drag({0, -80}, {0, 80}, 4);
    Step(120);
    // 500 is the height of five rows of 100, and 200 that of the list. At this end the last row,
    // Row4, lies under the next tap.
    EXPECT_NEAR(At("View").localPosition().y, 500 + 12 - 200, 0.1);
    Tap({0, -50});
    EXPECT_THAT(clicks, ElementsAre("Row4"));

    Drag({0, 0}, {0, -280}, 2);
    Step(120);
    EXPECT_NEAR(At("View").localPosition().y, 0, 0.1);
    // The clip window moves against the view by the same amount, so it stays put on the screen.
    EXPECT_EQ(The<Panel>("View").clipOffset, -Vec2(At("View").localPosition()));
}

TEST_F(Touches, OneToggleOfAGroupIsOn) {
    Show(R"(
      - {use: ui-tab, name: A, position: [0, 100], with: {value: true}}
      - {use: ui-tab, name: B}
      - {use: ui-checkbox, name: Box, position: [0, -100], with: {value: true}})");
    // The first tap moves the group's choice from A to B, and the second leaves B on, since
    // tapping the chosen one does not clear it. The box is in no such group and turns off.
    for (const double y : {0, 0, -100}) Tap({0, y});
    EXPECT_FALSE(The<Toggle>("A").value());
    EXPECT_TRUE(The<Toggle>("B").value());
    EXPECT_FALSE(The<Toggle>("Box").value());
    EXPECT_FALSE(At("Tick").activeSelf());
}

TEST_F(Touches, TextInputCountsAndErasesWholeLetters) {
    Show("  - {use: ui-text-input, with: {limit: 4}}");
    Input::QueueText("Zo\në!é?");
    Step();
    // The line break is dropped, and the limit of 4 counts letters: ë takes two bytes but counts
    // once. Two erasures then remove "!" and the whole ë.
    EXPECT_EQ(The<TextInput>("Input").value(), "Zoë!");
    for (int i = 0; i < 2; ++i) {
        Input::QueueKey(Key::Backspace, true);
        Step();
    }
    EXPECT_THAT(VisibleLabels(), ElementsAre("Zo"));
}

}  // namespace
