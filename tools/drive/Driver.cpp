/*
 * Runs the game on a virtual clock and answers lines of text with JSON. Run splits a line with
 * Arguments, finds the command by its first word and lets it add to the answer. Commands and state
 * sections enter shared registries when their objects are constructed, so a new one needs no
 * change here. Log lines gather in the driver until the next answer takes them.
 */
#include "drive/Driver.h"

#include <filesystem>
#include <map>

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Display.h"
#include "engine/platform/Folders.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace drive {

using namespace engine;

namespace {

std::map<std::string, Command::Action>& Commands() {
    // Being local, the map is created on first use, so Command objects in other source files can
    // register during static initialization in any order. StateSections relies on the same.
    static std::map<std::string, Command::Action> commands;
    return commands;
}

std::vector<StateSection::Fill>& StateSections() {
    static std::vector<StateSection::Fill> sections;
    return sections;
}

const Command kState{"state", [](Driver&, Arguments&, Json& answer) {
                         answer["frame"] = Time::frame();
                         answer["timeScale"] = Time::scale();
                         for (const StateSection::Fill fill : StateSections()) fill(answer);
                     }};

std::string_view WithoutSpaces(std::string_view text) {
    // For text of nothing but spaces the search gives npos, which min cuts down to the size. The
    // npos + 1 on the next line then wraps to 0, and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r"), text.size()));
    return text.substr(0, text.find_last_not_of(" \t\r") + 1);
}

}  // namespace

Driver::Driver(const Options& options) : settings(options) {
    const std::optional<DateTime> start = DateTime::Parse(options.now);
    if (!start) throw Error("\"{}\" is not a date and time", options.now);
    std::error_code unwritable;  // The game reports that itself, and plays on.
    std::filesystem::create_directories(options.dataFolder, unwritable);

    const std::string assets = options.assetFolder.empty() ? Folders::AssetsBesideProgram() : options.assetFolder;
    game = std::make_unique<Engine>(Engine::Options{options.dataFolder, assets, options.seed});
    // The clock is set before the scene loads, so the scene sees virtual time from its beginning.
    Clock::StartVirtual(*start);
    Display::Resize(options.width, options.height);
    Log::SetSink([this](Log::Level level, std::string_view text) {
        log.push_back({{"level", Log::NameOf(level)}, {"text", text}});
    });
    try {
        Scene::Load(options.scene);
    } catch (...) {
        // The destructor doesn't run when a constructor throws, so the sink that holds `this` has
        // to be removed here.
        Log::SetSink({});
        throw;
    }
}

Driver::~Driver() {
    // The engine goes first, while the sink and the log it writes to still exist for messages
    // during shutdown.
    game.reset();
    Log::SetSink({});
}

Json Driver::Run(std::string_view line) {
    Json answer = {{"ok", true}};
    try {
        Arguments arguments{line};
        const std::string name = arguments.Word();
        const auto command = Commands().find(name);
        if (command == Commands().end()) throw Error("Unknown command \"{}\"", name);
        command->second(*this, arguments, answer);
    } catch (const std::exception& failure) {
        // Fields that the command added before it failed stay in the answer.
        answer["ok"] = false;
        answer["error"] = failure.what();
    }
    answer["log"] = std::exchange(log, Json::array());
    return answer;
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (App::hasQuit()) throw Error("The game has quit");
        // Raised before the step and lowered after it, so the flag stays up only if the game's own
        // step throws. The quit check above leaves it alone.
        gameFailed = true;
        game->Step();
        gameFailed = false;
    }
}

Arguments::Arguments(std::string_view text) : rest(WithoutSpaces(text)) {}

std::string Arguments::Word() {
    if (rest.empty()) throw Error("An argument is missing");
    // Without a space, find gives npos and the word is all that is left.
    const std::string_view word = rest.substr(0, rest.find(' '));
    rest = WithoutSpaces(rest.substr(word.size()));
    return std::string(word);
}

std::string Arguments::Rest() {
    if (rest.empty()) throw Error("An argument is missing");
    return std::string(std::exchange(rest, {}));
}

double Arguments::Number() {
    const double number = NumberOf(Word());
    // Turns away infinities as well as NaN.
    if (!std::isfinite(number)) throw Error("{} is not a number", number);
    return number;
}

int Arguments::Count() {
    const double number = Number();
    // 2.5 truncates to 2 and is refused, while 3.0 passes as 3.
    if (number < 0 || TruncateToInt(number) != number) throw Error("{} is not a count", number);
    return TruncateToInt(number);
}

// If a name is registered twice, emplace keeps the first action.
Command::Command(std::string_view name, Action action) { Commands().emplace(name, action); }

StateSection::StateSection(Fill fill) { StateSections().push_back(fill); }

Node& NodeAt(std::string_view pathEnd) {
    // An active node wins over inactive ones with the same path ending, which are searched only if
    // no active one matches. Two matches in the same search are an error rather than a silent
    // choice.
    std::vector<Ref<Node>> found = Scene::FindAll(pathEnd);
    if (found.empty()) found = Scene::FindAll(pathEnd, Inactive::Include);
    if (found.empty()) throw Error("There is no node \"{}\"", pathEnd);
    if (found.size() > 1) throw Error("\"{}\" could be {} or {}", pathEnd, found[0]->path(), found[1]->path());
    return *found.front();
}

}  // namespace drive
