/*
 * Plays one clip at a time on a child node and counts as busy until a timed routine ends. The
 * node's name doubles as the name of the loaded clip, which is how the manager finds a voice to
 * reuse.
 */
#include "presentation/sound/SoundInfo.h"

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "presentation/sound/SoundManager.h"

using namespace engine;

namespace {

constexpr double kSecondsBusyAfterClip = 0.1;

}  // namespace

SoundInfo::SoundInfo(SoundManager& manager)
    : manager(manager), source(Scene::Create(std::string(kNeverUsed), manager.node()).Add<AudioSource>()) {}

const std::string& SoundInfo::name() const { return source->node().name(); }

void SoundInfo::Play(const AudioClipInfo& sound, Vec3 position) {
    // The second test covers a clip whose own name equals the placeholder: the names match, yet
    // nothing is loaded.
    if (name() != sound.Clip->name() || !source->clip) {
        source->node().setName(sound.Clip->name());
        source->clip = sound.Clip;
    }
    source->node().setPosition(position);
    source->rolloff = sound.Rollof;
    source->volume = Random::Range(sound.minVolume, sound.maxVolume);
    source->pitch = Random::Range(sound.minPitch, sound.maxPitch);
    source->Play();

    routine.Stop();  // Or the earlier sound's end would cut off this one.
    routine = manager.StartRoutine(StopAfter(source->clip->length() + kSecondsBusyAfterClip));
}

Routine SoundInfo::StopAfter(double seconds) {
    co_await Seconds{seconds};
    source->Stop();
    // Read only when the sound ends, so a caller can still set it after Play.
    if (destroyAfterPlay) DestroySelf();
}

void SoundInfo::DestroySelf() {
    source->node().Destroy();
    // This erases the pointer that owns the voice, so it must come last.
    manager.removeSound(*this);
}
