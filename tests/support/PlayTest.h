#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "drive/Driver.h"
#include "support/TempFolder.h"

/// The whole game through the driver, on a data folder that starts empty. Nothing runs until `Launch`.
class PlayTest : public testing::Test {
protected:
    /// Starts the game, or kills it and starts it again.
    void Launch(drive::Options options = {});
    /// Runs a command. If it fails, so does the test, there and then.
    engine::Json Do(const std::string& command);
    /// Runs a command that may fail.
    engine::Json Try(const std::string& command);
    engine::Json State() { return Do("state"); }

    TempFolder data;
    /// Every line logged, and those at error level.
    std::vector<std::string> logged;
    std::vector<std::string> errors;

private:
    std::optional<drive::Driver> driver;
};
