#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Node;
class Reader;

/// What a named message carries. A receiver may take no argument; otherwise it is converted to the receiver's kind.
using Argument = std::variant<std::monostate, bool, int, double, std::string, Vec2, Ref<Node>>;

/// An authored call. Content writes `Name`, which goes to the nearest node at or above its own that has a receiver,
/// or `{to: Path, send: Name, with: 3}`. It is delivered whether or not the target is active.
class Binding {
public:
    static Binding Read(const Reader& source);

    /// Sends the message, with the authored argument if there is one and `argument` otherwise.
    void Call(const Argument& argument = {}) const;

    Ref<Node> target;
    std::string message;
    Argument authoredArgument;
};

/// Content may write a list, or a single binding.
using Bindings = std::vector<Binding>;

void CallAll(const Bindings& bindings, const Argument& argument = {});

/// The conversions that receivers get. Each throws when the argument can't be read as that kind.
double NumberOf(const Argument& argument);
std::string TextOf(const Argument& argument);

}  // namespace engine
