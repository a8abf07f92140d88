/*
 * Resolves authored bindings to a node while content is read, and delivers their messages later.
 * Read refuses a binding whose target has no receiver, Call hands the message to the components
 * there, and NumberOf and TextOf convert the argument. An authored argument stays text until then,
 * so `with: 3` travels as "3".
 */
#include "engine/scene/Message.h"

#include <charconv>

#include "engine/scene/Type.h"

namespace engine {
namespace {

bool Receives(const Node& node, std::string_view message) {
    return std::ranges::any_of(node.GetAll<Component>(), [message](Ref<Component> component) {
        return component->typeInfo().FindMessage(message);
    });
}

}  // namespace

Binding Binding::Read(const Reader& source) {
    Binding binding;
    if (source.isMap()) {
        source.AllowOnly({"to", "send", "with"});
        binding.message = source["send"].Text();
        if (source["to"].present()) binding.target = source["to"].FindNode();
        if (source["with"].present()) binding.authoredArgument = source["with"].Text();
    } else {
        binding.message = source.Text();
    }
    // The owner itself is tried first, then its ancestors, and the nearest with a receiver wins. A
    // target found through `to` ends the loop before it starts.
    for (Ref<Node> node = source.owner(); node && !binding.target; node = node->parent()) {
        if (Receives(*node, binding.message)) binding.target = node;
    }
    if (!binding.target || !Receives(*binding.target, binding.message)) {
        throw Error("nothing there receives the message \"{}\"", binding.message);
    }
    return binding;
}

void Binding::Call(const Argument& argument) const {
    if (!target) return;
    const Argument sent = std::holds_alternative<std::monostate>(authoredArgument) ? argument : authoredArgument;
    const std::string name = message;  // A receiver may change the list that this binding is in.
    for (Ref<Component> component : target->GetAll<Component>()) {
        // An earlier receiver may have destroyed this one, which empties its reference.
        if (component) component->Receive(name, sent);
    }
}

void CallAll(const Bindings& bindings, const Argument& argument) {
    // Walks a copy, since a receiver may add to the list or clear it.
    for (const Binding& binding : Bindings(bindings)) binding.Call(argument);
}

double NumberOf(const Argument& argument) {
    if (std::holds_alternative<std::monostate>(argument)) return 0;
    if (const auto* flag = std::get_if<bool>(&argument)) return *flag;
    if (const auto* integer = std::get_if<int>(&argument)) return *integer;
    if (const auto* real = std::get_if<double>(&argument)) return *real;
    const std::string text = TextOf(argument);
    if (text == "true" || text == "false") return text == "true";
    double number = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character that it can't use, so only an end at the terminator
    // means that the whole text was a number: "3x" throws.
    if (failure != std::errc{} || *end != '\0') throw Error("\"{}\" is not a number", text);
    return number;
}

std::string TextOf(const Argument& argument) {
    if (const auto* text = std::get_if<std::string>(&argument)) return *text;
    if (std::holds_alternative<std::monostate>(argument)) return {};
    throw Error("The message's argument is of the wrong kind");
}

}  // namespace engine
