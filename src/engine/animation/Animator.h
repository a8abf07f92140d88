#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// Named switches, each of which makes authored calls when it changes.
class Animator final : public Component {
public:
    struct Parameter {
        static void Describe(Type<Parameter>& type);

        std::string name;
        Bindings whenSet;
        Bindings whenCleared;
        bool value = false;
    };

    static void Describe(Type<Animator>& type);

    /// An unknown name does nothing.
    void SetBool(std::string_view name, bool value);

    std::vector<Parameter> parameters;
};

}  // namespace engine
