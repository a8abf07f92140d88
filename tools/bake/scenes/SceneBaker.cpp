/*
 * Writes layers, materials and expanded node trees as JSON, then tries the results in an engine
 * set on the same asset folder. The order matters: materials come first, all trees are written
 * next, and only then is each one built, with the files in place. A bad material stops the bake at
 * once, while faults in trees are gathered and thrown together.
 */
#include "bake/scenes/SceneBaker.h"

#include <fmt/format.h>

#include <filesystem>
#include <set>

#include "bake/scenes/TreeExpander.h"
#include "engine/Engine.h"
#include "engine/core/Json.h"
#include "engine/render/Material.h"
#include "engine/scene/TreeLoader.h"

namespace bake {
namespace {

using engine::Json;

/// The tree as it ships, without the notes on where it was written.
Json Stripped(Json node) {
    node.erase("at");
    if (node.contains("components")) {
        for (Json& component : node["components"]) {
            component.erase("at");
            component.erase("key");
        }
    }
    if (node.contains("children")) {
        for (Json& child : node["children"]) child = Stripped(std::move(child));
    }
    return node;
}

void BakeMaterials(const Job& job) {
    for (const std::string& path : job.Files("materials")) {
        const Yaml source = Yaml::Load(path);
        const std::string name = std::filesystem::path(path).stem();
        job.Write(fmt::format("materials/{}.json", name), engine::ToJsonText(ToJson(source)));
        try {
            engine::Material::Load(name);
        } catch (const engine::Error& failure) {
            source.Fail("{}", failure.what());
        }
    }
}

void Check(const std::string& resource, const Json& tree) {
    engine::TreeLoader loader{tree, resource};
    // `root` keeps the nodes alive for the two calls that follow.
    const std::unique_ptr<engine::Node> root = loader.Build();
    loader.ReadFields();
    loader.Check();
}

}  // namespace

void BakeScenes(const Job& job) {
    const engine::Engine engine{{.assetFolder = job.assets}};
    job.Write("layers.json", engine::ToJsonText(ToJson(Yaml::Load(job.content + "/scenes/layers.yaml")["layers"])));
    BakeMaterials(job);

    TreeExpander expander;
    expander.ReadContent(job);
    std::map<std::string, Json> trees;
    for (const auto& [resource, source] : expander.resources()) {
        // The tree kept for Check still has its notes; only the written copy is stripped.
        Json& tree = trees[resource] = expander.Expand(source);
        // A resource "a/b" whose source gives no name is called "b".
        if (!source["name"]) tree["name"] = std::filesystem::path(resource).filename();
        job.Write(resource + ".json", engine::ToJsonText(Stripped(tree)));
    }

    // In a set, a fault with the same text in several trees is told only once.
    std::set<std::string> faults;
    for (const auto& [resource, tree] : trees) {
        try {
            Check(resource, tree);
        } catch (const engine::Error& fault) {
            faults.insert(fault.what());
        }
    }
    if (!faults.empty()) throw engine::Error("{}", fmt::join(faults, "\n"));
}

}  // namespace bake
