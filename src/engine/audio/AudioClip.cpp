/*
 * Loads sounds through the asset cache, keeps their format and frame count, and decodes the file
 * again when the samples are wanted.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Error.h"
#include "engine/platform/Folders.h"
#include "engine/render/AssetCache.h"

namespace engine {
namespace {

Wave ReadWave(const std::string& file) {
    const std::string bytes = Assets::Read(file);
    try {
        return Wave::Decode(bytes);
    } catch (const Error& error) {
        // Adds the file's name to the decoder's message.
        throw Error("{}: {}", file, error.what());
    }
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view name) {
    return CachedAsset<AudioClip>(name, [name] {
        const std::string file = fmt::format("sounds/{}.wav", name);
        auto clip = std::make_shared<AudioClip>(std::string(name), ReadWave(file));
        clip->file = file;
        // The constructor has already counted the frames, so `length` still works. Assigning a new
        // vector lets go of the memory, which `clear` would keep.
        clip->form.samples = std::vector<std::int16_t>{};
        return clip;
    });
}

// `frameCount` reads `form`, so it must stay declared after it.
AudioClip::AudioClip(std::string name, Wave wave)
    : clipName(std::move(name)), form(std::move(wave)), frameCount(form.frames()) {}

Wave AudioClip::wave() const { return file.empty() ? form : ReadWave(file); }

}  // namespace engine
