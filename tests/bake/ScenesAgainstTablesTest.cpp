/*
 * Checks that a scene is refused when it lacks something the tables offer. Check expands the YAML,
 * builds the nodes, reads their fields and then runs the loader's own check, and the tests look
 * for the reason in the error.
 */
#include "bake/scenes/TreeExpander.h"
#include "engine/core/Json.h"
#include "engine/scene/TreeLoader.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using ScenesAgainstTablesTest = EngineTest;

void Check(const std::string& yaml) {
    const Json tree = bake::TreeExpander().Expand(bake::Yaml::Parse(yaml, "test"));
    TreeLoader loader{tree, "test"};
    const std::unique_ptr<Node> root = loader.Build();
    // Fields are read once the whole tree exists, since they may name a node in it, such as Set in
    // the last case.
    loader.ReadFields();
    loader.Check();
}

TEST_F(ScenesAgainstTablesTest, WhatTheShopSellsHasToBeInTheScenes) {
    // Positions count from 0. The single entry in Skins covers outfit 0, so outfit 1 is the one
    // reported.
    const std::pair<std::string, std::string> cases[] = {
        {"Helmet: {}", "the helmet normal of the tables has no set"},
        {"Helmet: {HelmetSelector: [{helmType: normal, customSets: [{}, {ability: Glider}]}]}", "set 1 of normal"},
        {"HelmetModelPreviewFactory: {}", "no preview of \"helm_normal\""},
        {"CharacterModelSample: {}", "no set for \"clown\""},
        {R"(CharacterCustomization: {Customs: [{name: clown, customSets: Set}]}
children: [{name: Set, SkinnedMeshRenderer: {mesh: clown}, CustomizeControl: {Skins: [Set]}}])",
         "\"clown\" has no skin for outfit 1"}};
    for (const auto& [yaml, reason] : cases) {
        EXPECT_THAT(std::bind(Check, yaml), testing::ThrowsMessage<Error>(testing::HasSubstr(reason))) << yaml;
    }
}

}  // namespace
