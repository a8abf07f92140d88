/*
 * Holds three components that write to labels. The scrolling one notes its colour at creation,
 * hides the label at enabling, and lets StartScrolling launch a routine that moves, fades and
 * hides it again. The limiter compares the full text with the processed one, once at start, and
 * the title helper fills two labels in one colour.
 */
#include "ui/widgets/LabelHelpers.h"

#include "engine/core/Log.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/text/Markup.h"

using namespace engine;

ENGINE_COMPONENT(ScrollingTextLabel);

void ScrollingTextLabel::Describe(Type<ScrollingTextLabel>& type) { type.Field("label", &ScrollingTextLabel::label); }

void ScrollingTextLabel::StartScrolling(std::string text, Vec3 startLocalPos, Vec3 endLocalPos, double duration,
                                        double fadeOutDuration, bool destroyWhenDone) {
    // The duration is a divisor here and in Scroll.
    if (duration <= 0) return Log::Error("Duration must be > 0");
    if (isScrolling || !node().activeInHierarchy()) return;
    isScrolling = true;
    destroyAtEnd = destroyWhenDone;
    label->SetEnabled(true);
    label->setText(std::move(text));
    label->color = baseColor;
    // A duration of 2 with a fade of 0.5 starts fading at (2 - 0.5) / 2 = 0.75 of the way. A fade
    // longer than the flight is clamped to 0 and so starts at once.
    StartRoutine(Scroll(startLocalPos, endLocalPos, duration, Clamp01((duration - fadeOutDuration) / duration)));
}

/// The colour is noted only once: after a flight it has faded away.
void ScrollingTextLabel::Created() { baseColor = label->color; }

void ScrollingTextLabel::Enabled() {
    label->SetEnabled(false);
    if (destroyAtEnd) node().Destroy();  // Its flight was interrupted.
}

Routine ScrollingTextLabel::Scroll(Vec2 from, Vec2 to, double duration, double fadeStart) {
    for (double t = 0; t < 1;) {
        // The cap makes the last step land exactly on the end point.
        t = std::min(t + Time::delta() / duration, 1.0);
        label->node().setLocalPosition({Lerp(from, to, t), -1});
        // With a fadeStart of 0.75, a t of 0.875 leaves half the alpha. A fadeStart of 1 means no
        // fade, and would give InverseLerp an empty range.
        if (t >= fadeStart && fadeStart < 1) label->setAlpha(baseColor.a * (1 - InverseLerp(fadeStart, 1, t)));
        co_await NextFrame{};
    }
    label->SetEnabled(false);
    isScrolling = false;
    if (destroyAtEnd) node().Destroy();
}

ENGINE_COMPONENT(UILabelLimiter);

void UILabelLimiter::Created() {
    label = node().Get<Label>();
    if (!label) Log::Error("UILabelLimiter on {} is not attached to an object with a label", node().name());
}

void UILabelLimiter::Started() {
    constexpr std::string_view kEllipsis = "...";
    if (!label) return;
    const std::string shown = label->processedText();
    const std::vector<Letter> letters = ReadLetters(shown, label->markup);
    if (shown == label->text() || letters.size() <= kEllipsis.size()) return;
    // Three letters make way for the three dots: of ten letters, seven stay. Cutting at the start
    // of a letter, not at a byte count, keeps the letters before it whole.
    label->setText(shown.substr(0, letters[letters.size() - kEllipsis.size()].begin).append(kEllipsis));
}

ENGINE_COMPONENT(ListTitleComponentHelper);

void ListTitleComponentHelper::Describe(Type<ListTitleComponentHelper>& type) {
    type.Field("bigLabel", &ListTitleComponentHelper::bigLabel)
        .Field("smallLabel", &ListTitleComponentHelper::smallLabel);
}

void ListTitleComponentHelper::Setup(std::string text, std::string descripe, Color color) {
    bigLabel->setText(std::move(text));
    smallLabel->setText(std::move(descripe));
    bigLabel->color = smallLabel->color = color;
}
