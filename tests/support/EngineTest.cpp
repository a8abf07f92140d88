/*
 * Keeps one engine running for a test and replaces it on Restart, while the data folder and the
 * collected log lines stay. Load expands YAML text into a tree and adds it to the scene.
 */
#include "support/EngineTest.h"

#include "bake/scenes/TreeExpander.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/Folders.h"

using namespace engine;

EngineTest::EngineTest() {
    // The sink is set before the first start, so lines logged while the engine starts are caught
    // too.
    Log::SetSink([this](Log::Level level, std::string_view text) {
        logged.emplace_back(text);
        if (level == Log::Level::Error) errors.emplace_back(text);
    });
    Restart();
}

EngineTest::~EngineTest() {
    // The engine goes first, while its last lines can still be collected. The sink holds `this`,
    // so it must be cleared before the vectors are destroyed.
    running.reset();
    Log::SetSink({});
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) running->Step();
}

void EngineTest::Restart(const std::string& assetFolder) {
    running.reset();
    running.emplace(Engine::Options{.dataFolder = data.path(),
                                    .assetFolder = assetFolder.empty() ? Folders::AssetsBesideProgram() : assetFolder});
}

Node& EngineTest::Load(const std::string& yaml) {
    bake::TreeExpander expander;
    // The content folder is read just for trees that mention a template.
    if (yaml.find("use:") != std::string::npos) expander.ReadContent({.content = ContentFolder()});
    return Scene::Load(expander.Expand(bake::Yaml::Parse(yaml, "test")), "test");
}

std::string EngineTest::ContentFolder() { return Folders::AssetsBesideProgram() + "/../" CONTENT_FROM_BUILD; }
