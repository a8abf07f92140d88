/*
 * Shows widgets under a Root and touches them at points in that Root's coordinates.
 */
#include "support/WidgetTest.h"

#include "engine/widgets/Root.h"

using namespace engine;

void WidgetTest::Show(const std::string& children) {
    // The text is appended as it is, so it must be a YAML list.
    root = Load("name: Root\nlayer: 2DGUI\nRoot: {}\nchildren:\n" + children);
    Step();
}

void WidgetTest::Touch(TouchPhase phase, Vec2 point) {
    Input::QueueTouch(phase, PixelOf(point));
    // Each touch gets its own frame, so a tap takes two.
    Step();
}

void WidgetTest::Tap(Vec2 point) {
    Touch(TouchPhase::Began, point);
    Touch(TouchPhase::Ended, point);
}

void WidgetTest::Drag(Vec2 from, Vec2 to, int frames) {
    Touch(TouchPhase::Began, from);
    // With 4 frames the moves fall at 1/4, 1/2, 3/4 and the end point itself.
    for (int i = 1; i <= frames; ++i) Touch(TouchPhase::Moved, Lerp(from, to, static_cast<double>(i) / frames));
    Touch(TouchPhase::Ended, to);
}

Vec2 WidgetTest::PixelOf(Vec2 point) const { return root->Get<Root>()->ToScreen({point, 0}); }
