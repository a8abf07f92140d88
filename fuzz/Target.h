#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "support/TempFolder.h"

namespace fuzz {

using Seeds = std::vector<std::string>;

/// One kind of input from outside the program. Defining one registers it.
struct Target {
    /// `seeds` gives sound inputs to start from. `run` is called for every input, and must not throw. A target that
    /// `keepsState` from one input to the next holds on to memory on purpose, so it is not searched for leaks.
    Target(std::string_view name, Seeds (*seeds)(), void (*run)(std::string_view input), bool keepsState = false);

    std::string_view name;
    Seeds (*seeds)();
    void (*run)(std::string_view input);
    bool keepsState;
};

/// The baked assets.
const std::string& AssetFolder();

/// Reports the input as a finding unless `holds`.
void Require(bool holds, std::string_view promise);

/// For work that may refuse its input by throwing. Gives whether it did not.
bool Attempt(auto work) {
    try {
        work();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

/// A new engine with an empty data folder and a clock that stands still.
class Sandbox {
public:
    Sandbox();

    /// Writes the file into the data folder, and gives its path.
    std::string Plant(std::string_view file, std::string_view bytes) const;

private:
    TempFolder data;
    engine::Engine game;
};

}  // namespace fuzz
