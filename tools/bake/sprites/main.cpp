/*
 * Bakes fonts, atlas and textures, in that order. The sprite sheets end up together in one atlas
 * with an index, while each texture symbol becomes a PNG of its own. A file that can't be read
 * throws, which ends the bake before the steps that follow.
 */
#include "bake/common/Baker.h"
#include "bake/sprites/Packing.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"

namespace {

std::string Read(const std::string& path) {
    if (std::optional<std::string> bytes = engine::ReadFile(path)) return *std::move(bytes);
    throw engine::Error("{} can't be read", path);
}

void BakeAtlas(const bake::Job& job) {
    const std::string styleSheet = Read(job.content + "/sprites/style.css");
    std::vector<bake::DrawnSprite> sprites;
    for (const std::string& file : job.Files("sprites", ".svg")) {
        // Sheets are gathered before packing, so equal pictures share a place, and names have to
        // differ, across files too.
        std::ranges::move(bake::DrawSheet(Read(file), styleSheet, file), std::back_inserter(sprites));
    }
    bake::PackedAtlas atlas = bake::Pack(sprites);
    job.Write("sprites/atlas.png", bake::EncodePng(std::move(atlas.bitmap)));
    job.Write("sprites/atlas.json", atlas.index);
}

/// What materials draw with: each is a picture of its own, so that it can repeat.
void BakeTextures(const bake::Job& job) {
    for (const std::string& file : job.Files("textures", ".svg")) {
        // Textures get an empty style sheet, so they have to carry their own styling.
        for (bake::DrawnSprite& texture : bake::DrawSheet(Read(file), "", file)) {
            job.Write("textures/" + texture.name + ".png", bake::EncodePng(std::move(texture.bitmap)));
        }
    }
}

/// The fonts come from the system's package.
void CopyFonts(const bake::Job& job) {
    const std::string folder = "/usr/share/fonts/opentype/dosis/";
    job.Write("fonts/heavy.otf", Read(folder + "Dosis-ExtraBold.otf"));
    job.Write("fonts/body.otf", Read(folder + "Dosis-SemiBold.otf"));
}

}  // namespace

int main(int argc, char** argv) {
    return bake::RunBaker(argc, argv, [](const bake::Job& job) {
        CopyFonts(job);
        BakeAtlas(job);
        BakeTextures(job);
    });
}
