/*
 * Bakes recipes into .glb files for models and clips. BakeAll loads the rigs first, as both kinds
 * need them. BakeModels and BakeClips each load their own folder, gather the sections of its files
 * into catalogues and give BakeEach a function that turns one recipe into bytes. BakeEach calls it
 * from parallel tasks, so whatever that function shares between recipes must bear this.
 */
#include <filesystem>

#include "bake/common/Baker.h"
#include "bake/models/Glb.h"
#include "engine/core/Files.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

std::vector<Yaml> LoadAll(const Job& job, std::string_view folder, std::initializer_list<std::string_view> sections) {
    const std::vector<std::string> paths = job.Files(folder);
    std::vector<Yaml> files(paths.size());
    InParallel(paths.size(), [&](std::size_t i) {
        // Each task fills its own slot, so no lock is needed and the order of job.Files is kept.
        files[i] = Yaml::Load(paths[i]);
        files[i].AllowOnly(sections);
    });
    return files;
}

/// Any file's parts may go into any model, so all are built; only those that come out different are written.
/// Files whose recipe is gone are removed.
void BakeEach(const Job& job, const std::string& folder, const Catalogue& recipes,
              const std::function<std::string(const Yaml::Member&)>& bake) {
    const std::vector<Yaml::Member>& entries = recipes.entries();
    InParallel(entries.size(), [&](std::size_t i) {
        const std::string asset = fmt::format("{}/{}.glb", folder, entries[i].key);
        const std::string bytes = bake(entries[i]);
        if (engine::ReadFile(fs::path(job.assets) / asset) != bytes) job.Write(asset, bytes);
    });
    // With an error code, a folder that does not exist counts as empty instead of throwing.
    std::error_code absent;
    for (const fs::directory_entry& file : fs::directory_iterator(fs::path(job.assets) / folder, absent)) {
        const bool hasRecipe = std::ranges::count(entries, file.path().stem().string(), &Yaml::Member::key) > 0;
        // The test of the extension spares other files, such as the triangles.txt that BakeModels
        // writes to the same folder.
        if (!hasRecipe && file.path().extension() == ".glb") fs::remove(file);
    }
}

void BakeModels(const Job& job, const Catalogue& rigs) {
    const std::vector<Yaml> files = LoadAll(job, "models", {"parts", "models"});
    const Catalogue parts(files, "parts");
    const Catalogue models(files, "models");
    std::map<std::string, std::size_t> triangles;
    // The keys go in before the parallel part. The tasks then only look up with `at` and set a
    // count, so the map's structure does not change under them.
    for (const Yaml::Member& entry : models.entries()) triangles[entry.key] = 0;
    BakeEach(job, "models", models, [&](const Yaml::Member& entry) {
        const Model model = Model::Build(entry.value, parts, rigs);
        triangles.at(entry.key) = model.triangleCount();
        return ToGlb(model, entry.key);
    });
    std::string report;
    for (const auto& [name, count] : triangles) report += fmt::format("{:6} {}\n", count, name);
    job.Write("models/triangles.txt", report);
}

void BakeClips(const Job& job, const Catalogue& rigs) {
    const std::vector<Yaml> files = LoadAll(job, "clips", {"poses", "clips"});
    const Catalogue poses(files, "poses");
    const Catalogue clips(files, "clips");
    BakeEach(job, "clips", clips, [&](const Yaml::Member& entry) {
        return ToGlb(Clip::Build(entry, {clips, poses, rigs}));
    });
}

void BakeAll(const Job& job) {
    const Catalogue rigs(LoadAll(job, "scenes/rigs", {"templates"}), "templates");
    BakeModels(job, rigs);
    BakeClips(job, rigs);
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) { return bake::RunBaker(argc, argv, bake::BakeAll); }
