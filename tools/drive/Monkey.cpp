/*
 * Plays the game with random taps, drags, keys and losses of focus until a budget of frames is
 * spent. Play alternates between Act, which picks a habit, and a pause; both pass their time
 * through Wait, the one place that steps the driver and counts the budget down. Touches go through
 * Touch, which looks for the exit popup first, so that a stray finger can't confirm it.
 */
#include "drive/Driver.h"
#include "engine/core/Random.h"
#include "engine/platform/Display.h"
#include "engine/platform/Input.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Survey.h"
#include "ui/navigator/ScreenNames.h"
#include "ui/navigator/UIScreenController.h"

namespace drive {
namespace {

using namespace engine;

constexpr const char* kExitPopup = "EXITPopup";
// Compared with the end of a button's path, so it doesn't matter where in the scene the popup
// hangs.
constexpr const char* kStayButton = "EXITPopup(Clone)/Frame/Close";

bool IsAskedToQuit() {
    const Ref<UIScreenController> navigator = UIScreenController::Instance();
    return navigator && navigator->GetCurrentPopupName() == kExitPopup;
}

/// Uses the game at random for a number of frames, but never confirms an exit.
class Monkey {
public:
    // The same seed started at the same frame gives the same play, while a second monkey later in
    // the session differs because the frame number is added.
    Monkey(Driver& driver, int frames)
        : driver(driver), framesLeft(frames), random(RandomGenerator{driver.options().seed}.Bits() + Time::frame()) {}

    void Play() {
        while (framesLeft > 0) {
            Act();
            Wait(random.Value() < kHasteChance ? 0 : random.Range(1, kLongestPause));
        }
        // The budget can run out in the middle of a gesture, whose last touches are then queued
        // without a frame to take them in.
        Input::CancelTouch();
    }

private:
    static constexpr double kHasteChance = 0.3;
    static constexpr double kAbsorbedChance = 0.85;
    static constexpr int kLongestPause = 40;
    static constexpr int kLongestGesture = 12;

    void Act() {
        struct Habit {
            int weight;
            void (Monkey::*act)();
        };
        // The weights add up to 100, the span of the roll. A roll of 50 leaves 5 after TapButton's
        // 45 and -5 after TapAnywhere's 10, so it taps anywhere. Keep the sum when changing a
        // weight, or some rolls will do nothing or some habits will become rarer.
        static constexpr Habit kHabits[] = {{45, &Monkey::TapButton}, {10, &Monkey::TapAnywhere},
                                            {33, &Monkey::Drag},      {6, &Monkey::DoubleTap},
                                            {4, &Monkey::PressKey},   {2, &Monkey::LookAway}};
        const Ref<UIScreenController> navigator = UIScreenController::Instance();
        // Settled once per act, so TapButton and Touch agree on whether this act is the one that
        // answers the popup.
        declining = IsAskedToQuit();
        if (declining) return TapButton();
        // Pause is often a run's only button, and no run would outlast its intro.
        const bool inRun = navigator && navigator->GetTopScreenName() == screen_names::kIngame;
        // Counting the drags that the roll below still picks, about 90% of acts in an open run are
        // drags: 0.85 + 0.15 * 0.33.
        if (inRun && navigator->popupQueue().empty() && random.Value() < kAbsorbedChance) return Drag();
        int roll = random.Range(0, 100);
        for (const Habit& habit : kHabits) {
            if ((roll -= habit.weight) < 0) return (this->*habit.act)();
        }
    }

    void TapButton() {
        std::vector<Ref<Node>> buttons = ReachableButtons();
        std::erase_if(buttons,
                      [this](Ref<Node> button) { return declining && !button->path().ends_with(kStayButton); });
        // Spends a frame, so that Play still gets nearer its end when there is nothing to tap.
        if (buttons.empty()) return Wait(1);
        const Node& button = *buttons[random.Range(0, static_cast<int>(buttons.size()))];
        Tap(ScreenCenter(button).value_or(Vec2{0}));
    }

    void TapAnywhere() { Tap(Anywhere()); }

    void DoubleTap() {
        const Vec2 point = Anywhere();
        Tap(point);
        Tap(point);
    }

    void Drag() {
        const Vec2 from = Anywhere();
        const Vec2 to = Anywhere();
        const int frames = random.Range(1, kLongestGesture);
        Touch(TouchPhase::Began, from);
        // The cast keeps the division from being a whole one. With 4 frames the finger is at 0.25,
        // 0.5, 0.75 and then 1, exactly on the end point.
        for (int i = 1; i <= frames; ++i) Touch(TouchPhase::Moved, Lerp(from, to, static_cast<double>(i) / frames));
        Touch(TouchPhase::Ended, to);
    }

    void PressKey() {
        // Escape stands twice to be drawn half the time.
        constexpr Key kKeys[] = {Key::Escape, Key::Escape, Key::Home, Key::A};
        const Key key = kKeys[random.Range(0, static_cast<int>(std::size(kKeys)))];
        for (const bool down : {true, false}) {
            Input::QueueKey(key, down);
            Wait(1);
        }
    }

    void LookAway() {
        App::SetFocused(false);
        Wait(random.Range(0, kLongestPause));
        App::SetFocused(true);
    }

    Vec2 Anywhere() { return {random.Value() * Display::width(), random.Value() * Display::height()}; }

    void Tap(Vec2 point) {
        Touch(TouchPhase::Began, point);
        Touch(TouchPhase::Ended, point);
    }

    void Touch(TouchPhase phase, Vec2 point) {
        // The question may come up under a finger that was aimed at something else.
        IsAskedToQuit() && !declining ? Input::CancelTouch() : Input::QueueTouch(phase, point);
        Wait(1);
    }

    // Never steps past the budget: with 3 frames left, a wait of 20 steps 3, and later waits step
    // 0.
    void Wait(int frames) {
        frames = std::min(frames, framesLeft);
        framesLeft -= frames;
        driver.Step(frames);
    }

    Driver& driver;
    int framesLeft;
    RandomGenerator random;
    bool declining = false;
};

const Command kMonkey{"monkey", [](Driver& driver, Arguments& arguments, Json&) {
                          Monkey{driver, arguments.Count()}.Play();
                      }};

}  // namespace
}  // namespace drive
