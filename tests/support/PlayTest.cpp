/*
 * Runs the game through a driver and gathers the log lines of each command's answer, whether it
 * succeeded or not.
 */
#include "support/PlayTest.h"

#include "engine/core/Error.h"

using engine::Json;

void PlayTest::Launch(drive::Options options) {
    // Overrides any folder the caller set, so a relaunch finds what the last launch saved.
    options.dataFolder = data.path();
    driver.reset();
    driver.emplace(options);
}

Json PlayTest::Try(const std::string& command) {
    // Throws if Launch hasn't been called.
    Json answer = driver.value().Run(command);
    for (const Json& line : answer["log"]) {
        logged.push_back(line["text"]);
        if (line["level"] == "error") errors.push_back(line["text"]);
    }
    return answer;
}

Json PlayTest::Do(const std::string& command) {
    Json answer = Try(command);
    if (answer["ok"] != true) throw engine::Error("{}: {}", command, engine::ToJsonText(answer));
    return answer;
}
