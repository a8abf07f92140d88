// libFuzzer's entry points. It leaves options that start with two dashes to us.
#include "Target.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Clock.h"

using namespace engine;

namespace fuzz {
namespace {

std::string assetFolder;
const Target* chosen = nullptr;

// Targets register from the constructors of globals in several files, whose order isn't fixed. A
// local static is ready from the first call on.
std::vector<const Target*>& Targets() {
    static std::vector<const Target*> targets;
    return targets;
}

std::string Option(std::span<char*> arguments, std::string_view prefix) {
    const auto given = std::ranges::find_if(arguments, [prefix](std::string_view a) { return a.starts_with(prefix); });
    // "--target=locale" gives "locale". An option left out and one without a value both give "".
    return given == arguments.end() ? "" : *given + prefix.size();
}

/// An input may hold web addresses. Every request goes to a port of this machine where nobody listens.
void StayOffTheNetwork() {
    for (const char* proxy : {"http_proxy", "https_proxy"}) setenv(proxy, "http://127.0.0.1:1", /*overwrite=*/1);
    // A host exempted here would bypass the proxy.
    for (const char* exceptions : {"no_proxy", "NO_PROXY"}) unsetenv(exceptions);
}

/// Searching for leaks scans the whole heap after most inputs, which is most of the time when the game is open.
void SkipLeakSearch(int& count, char**& arguments) {
    // Static, because libFuzzer goes on using the array and the string after this returns.
    static std::vector<char*> extended;
    static std::string option = "-detect_leaks=0";
    extended.assign(arguments, arguments + count);
    extended.insert(extended.begin() + 1, option.data());
    // The closing null isn't counted: 3 arguments become 4, in an array of 5.
    extended.push_back(nullptr);
    arguments = extended.data();
    ++count;
}

void Start(std::span<char*> arguments) {
    const auto target = std::ranges::find(Targets(), Option(arguments, "--target="), &Target::name);
    if (target == Targets().end()) {
        fmt::print("{}\n", Join(Targets(), " ", [](const Target* known) { return known->name; }));
        // Without arguments the list of names is a successful answer. With arguments but no
        // matching target it is a failure.
        std::exit(arguments.size() == 1 ? 0 : 1);
    }
    chosen = *target;
    // Set before the seeds are made, since some of them are cut from shipped files.
    assetFolder = Option(arguments, "--assets=");
    StayOffTheNetwork();
    Log::SetSink([](Log::Level, std::string_view) {});

    const std::string corpus = Option(arguments, "--seed-into=");
    if (corpus.empty()) return;
    for (int i = 0; const std::string& seed : chosen->seeds()) WriteFile(fmt::format("{}/seed-{}", corpus, i++), seed);
}

}  // namespace

Target::Target(std::string_view name, Seeds (*seeds)(), void (*run)(std::string_view), bool keepsState)
    : name(name), seeds(seeds), run(run), keepsState(keepsState) {
    // Keeps the address, so a target must last as long as the program.
    Targets().push_back(this);
}

const std::string& AssetFolder() { return assetFolder; }

void Require(bool holds, std::string_view promise) {
    if (holds) return;
    fmt::print(stderr, "Broken promise: {}\n", promise);
    // Aborts instead of throwing, because Attempt would swallow an exception and hide the finding.
    std::abort();
}

Sandbox::Sandbox() : game({.dataFolder = data.path(), .assetFolder = assetFolder}) {
    // Set after the engine is made, since its constructor resets class-wide state. The fixed start
    // gives inputs the same time of day on each replay.
    Clock::StartVirtual({2026, 3, 1, 12});
}

std::string Sandbox::Plant(std::string_view file, std::string_view bytes) const {
    const std::string path = fmt::format("{}/{}", data.path(), file);
    WriteFile(path, bytes);
    return path;
}

}  // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    fuzz::Start({*arguments, static_cast<std::size_t>(*count)});
    // Start exits when no target matches, so chosen is set by now.
    if (fuzz::chosen->keepsState) fuzz::SkipLeakSearch(*count, *arguments);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    fuzz::chosen->run({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
