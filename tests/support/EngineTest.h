#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "support/TempFolder.h"

/// The real engine with the baked assets, an empty data folder and an empty scene.
class EngineTest : public testing::Test {
public:
    /// Adds a tree written as content is; the content's templates can be used.
    static engine::Node& Load(const std::string& yaml);

protected:
    EngineTest();
    ~EngineTest() override;

    void Step(int frames = 1);
    /// A new engine on the same data folder, as after a kill. It reads the baked assets unless given others.
    void Restart(const std::string& assetFolder = {});
    static std::string ContentFolder();

    TempFolder data;
    /// Every line logged, and those at error level.
    std::vector<std::string> logged;
    std::vector<std::string> errors;

private:
    std::optional<engine::Engine> running;
};
