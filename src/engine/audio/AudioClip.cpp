#include "engine/audio/AudioClip.h"

#include "engine/core/Error.h"
#include "engine/platform/Folders.h"
#include "engine/render/AssetCache.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view name) {
    return CachedAsset<AudioClip>(name, [name] {
        const std::string file = fmt::format("sounds/{}.wav", name);
        const std::string bytes = Assets::Read(file);
        try {
            return std::make_shared<AudioClip>(std::string(name), Wave::Decode(bytes));
        } catch (const Error& error) {
            throw Error("{}: {}", file, error.what());
        }
    });
}

}  // namespace engine
