#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Label;

/// One line of typed text, shown in a label. It takes the keyboard for as long as it is active and enabled.
class TextInput final : public Component {
public:
    static void Describe(Type<TextInput>& type);

    /// Whether keys are going into some text input, and so mean nothing else.
    static bool IsTyping();

    const std::string& value() const { return typed; }
    /// Cut to the character limit.
    void setValue(std::string_view value);

    Ref<Label> label;
    /// Optional: kept at the end of the text.
    Ref<Node> caret;
    int characterLimit = 16;
    /// Called by the Enter key.
    Bindings onSubmit;

private:
    void Enabled() override;
    void Disabled() override;
    void Step() override;

    std::string typed;
};

}  // namespace engine
