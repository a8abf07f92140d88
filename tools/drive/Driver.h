#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/core/Enum.h"
#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/scene/Node.h"

namespace drive {

using engine::Json;

struct Options {
    std::string dataFolder;
    /// Empty for the assets beside the program.
    std::string assetFolder;
    std::uint64_t seed = 0;
    std::string now = "2026-03-01T12:00:00";
    int width = 540;
    int height = 960;
    std::string scene = "Loading";
};

/// The real game on a platform with no window, no sound card and a virtual clock, worked by lines of text.
class Driver {
public:
    /// Throws when the game can't start.
    explicit Driver(const Options& options);
    ~Driver();

    /// Does one command. The answer says whether it could, and holds the log since the last one.
    Json Run(std::string_view line);

    /// For the commands. Throws once the game has quit.
    void Step(int frames = 1);

    const Options& options() const { return settings; }
    /// Whether the game itself could not go on, as when its main scene is missing.
    bool failed() const { return gameFailed; }

private:
    Options settings;
    Json log = Json::array();
    bool gameFailed = false;
    std::unique_ptr<engine::Engine> game;
};

/// The words after a command's name. Taking one that is missing or malformed throws.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    bool empty() const { return rest.empty(); }
    std::string Word();
    /// All that is left, spaces included.
    std::string Rest();
    double Number();
    int Count();
    template <class Enum>
    Enum Member() {
        const std::string word = Word();
        const std::optional<Enum> member = engine::ParseEnum<Enum>(word);
        if (!member) throw engine::Error("\"{}\" is not a {}", word, engine::TableOf<Enum>().name());
        return *member;
    }

private:
    std::string_view rest;
};

/// Defining one of these adds the command. It throws when it can't be done, and may add to the answer.
struct Command {
    using Action = void (*)(Driver& driver, Arguments& arguments, Json& answer);
    Command(std::string_view name, Action action);
};

/// Defining one of these adds its fields to the answer to `state`.
struct StateSection {
    using Fill = void (*)(Json& state);
    explicit StateSection(Fill fill);
};

/// The one node whose path ends that way, among the active nodes or else among all.
engine::Node& NodeAt(std::string_view pathEnd);

}  // namespace drive
