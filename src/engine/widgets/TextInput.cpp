/*
 * Collects the frame's typed characters into one string and mirrors it in a label. Every edit goes
 * through `setValue`, which filters the text, then updates the label and the caret. `label` must
 * be set before the component is enabled.
 */
#include "engine/widgets/TextInput.h"

#include "engine/platform/Input.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/text/Markup.h"

namespace engine {
namespace {

// A count and not a flag, so that switching one input off leaves another one typing.
ClassWide<int> liveInputs{0};

}  // namespace

ENGINE_COMPONENT(TextInput);

void TextInput::Describe(Type<TextInput>& type) {
    type.Field("label", &TextInput::label)
        .Field("caret", &TextInput::caret)
        .Field("characterLimit", &TextInput::characterLimit)
        .Field("onSubmit", &TextInput::onSubmit);
}

bool TextInput::IsTyping() { return *liveInputs > 0; }

void TextInput::setValue(std::string_view value) {
    std::string kept;
    int room = characterLimit;
    for (const Letter& letter : ReadLetters(value, false)) {
        // The limit counts letters, not bytes, and a dropped line break uses up no room.
        if (letter.code != U'\n' && room-- > 0) kept += value.substr(letter.begin, letter.end - letter.begin);
    }
    // `value` may point into `typed` itself, so the new text is built apart before it replaces the
    // old.
    typed = std::move(kept);
    label->markup = false;
    label->setText(typed);
    if (caret) {
        const double share = FractionOf(label->align.value_or(label->pivot)).x;
        // Needs the new text's size. A centred text 60 wide puts the caret 30 right of the middle;
        // a right-aligned one, at the right edge.
        const Vec2 end = label->rect().At({share, 0.5}) + Vec2{label->textSize().x * (1 - share), 0};
        caret->setPosition(label->node().ToWorld({end, 0}));
    }
}

void TextInput::Enabled() {
    ++*liveInputs;
    setValue(typed);
}

void TextInput::Disabled() { --*liveInputs; }

void TextInput::Step() {
    if (!Input::typedText().empty()) setValue(typed + Input::typedText());
    if (Input::KeyPressed(Key::Backspace) && !typed.empty()) {
        setValue(typed.substr(0, ReadLetters(typed, false).back().begin));
    }
    if (Input::KeyPressed(Key::Enter)) CallAll(onSubmit);
}

}  // namespace engine
