/*
 * Puts a drive::Driver behind standard input and output: each line read is run as a command and
 * answered with JSON. The options are checked before the driver is built. A failed command still
 * gets its answer printed, then ends the program with code 1, while the end of input ends it with
 * 0.
 */
#include <cstdio>
#include <iostream>

#include "drive/Driver.h"
#include "engine/core/Error.h"

namespace {

constexpr std::string_view kUsage =
    "usage: switchyard-drive --data DIR [--seed N] [--now 2026-03-01T12:00:00] [--size 540x960] [--assets DIR] "
    "[--scene NAME]";

bool SetOption(drive::Options& options, std::string_view name, const char* value) {
    if (name == "--seed") return std::sscanf(value, "%lu", &options.seed) == 1;
    if (name == "--size") {
        return std::sscanf(value, "%4dx%4d", &options.width, &options.height) == 2 && options.width > 0 &&
               options.height > 0;
    }
    std::string* text = name == "--data"     ? &options.dataFolder
                        : name == "--assets" ? &options.assetFolder
                        : name == "--now"    ? &options.now
                        : name == "--scene"  ? &options.scene
                                             : nullptr;
    if (text) *text = value;
    return text != nullptr;
}

drive::Options ReadOptions(int argc, char** argv) {
    drive::Options options;
    // Words go in pairs of name and value, so a name left alone at the end is refused too.
    for (int i = 1; i < argc; i += 2) {
        if (i + 1 == argc || !SetOption(options, argv[i], argv[i + 1])) throw engine::Error("{}", kUsage);
    }
    if (options.dataFolder.empty()) throw engine::Error("{}", kUsage);
    return options;
}

}  // namespace

int main(int argc, char** argv) try {
    drive::Driver driver{ReadOptions(argc, argv)};
    for (std::string line; std::getline(std::cin, line);) {
        const engine::Json answer = driver.Run(line);
        // The flush hands a waiting reader its answer at once, and _Exit below need not write out
        // what is still buffered.
        std::cout << engine::ToJsonText(answer) << std::endl;
        if (driver.failed()) throw engine::Error("{}", answer.value("error", ""));
    }
    std::_Exit(0);  // As a kill would: the game hears nothing of it.
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
}
