/*
 * Routes two kinds of sound through one shared instance. One-shot sounds go to a pool of voices,
 * which reuses free ones and grows up to a limit. Loops and jingles are looked up by LoopType in a
 * fixed array, and the selected one receives Play or Stop.
 */
#include "presentation/sound/SoundManager.h"

#include "engine/scene/Type.h"
#include "presentation/sound/IngameLoop.h"
#include "presentation/sound/LoopPlayers.h"

using namespace engine;

namespace {

/// Ahead of the run controller, which may play a sound while it is being created.
constexpr int kCreationOrder = -1000;

ClassWide<Ref<SoundManager>> instance;

template <class... Player>
auto FindPlayers(const Node& node) {
    return std::array{Ref<SoundLoop>(node.GetInChildren<Player>())...};
}

}  // namespace

ENGINE_COMPONENT(SoundManager);

void SoundManager::Describe(Type<SoundManager>& type) {
    type.Order(kCreationOrder)
        .Field("initialCapacity", &SoundManager::initialCapacity)
        .Field("maxCapacity", &SoundManager::maxCapacity);
}

Ref<SoundManager> SoundManager::Instance() { return *instance; }

void SoundManager::Created() {
    // A second manager removes itself before it builds any voices, so the first stays the shared
    // one.
    if (*instance) return Destroy();
    instance = this;
    for (int i = 0; i < initialCapacity; ++i) AddVoice();
    // The order must match LoopType, since its values index this array.
    players = FindPlayers<FlybackLoop, MagnetLoop, ReviveLoop, UnlockSound, StartSound, ChestOpenSound, ChestShowSound,
                          IngameLoop>(node());
}

Ref<SoundInfo> SoundManager::PlayAudioClip(const AudioClipInfo& sound) {
    return PlayAudioClip(sound, node().position());
}

Ref<SoundInfo> SoundManager::PlayAudioClip(const AudioClipInfo& sound, Vec3 position) {
    if (!sound.Clip) return {};
    SoundInfo& voice = ChooseVoice(sound.Clip->name());
    voice.Play(sound, position);
    return voice;
}

SoundInfo& SoundManager::AddVoice() { return *soundList.emplace_back(std::make_unique<SoundInfo>(*this)); }

// Prefers a free voice that already holds the clip, then a never-used one, then the last free one.
// With free voices a, empty and b, a request for b returns b, and a request for c returns the
// empty one.
SoundInfo& SoundManager::ChooseVoice(const std::string& clipName) {
    SoundInfo* candidate = nullptr;
    for (const std::unique_ptr<SoundInfo>& voice : soundList) {
        if (!voice->available()) continue;
        if (voice->name() == clipName) return *voice;
        if (!candidate || candidate->name() != SoundInfo::kNeverUsed) candidate = voice.get();
    }
    if (candidate) return *candidate;
    // At the limit the first voice is taken over, even in mid-sound. The test for an empty list
    // keeps front() valid even when the limit is zero.
    return soundList.empty() || std::ssize(soundList) < maxCapacity ? AddVoice() : *soundList.front();
}

void SoundManager::removeSound(const SoundInfo& voice) {
    // Only addresses are compared, because the voice itself is destroyed during the erase.
    std::erase_if(soundList, [&voice](const std::unique_ptr<SoundInfo>& listed) { return listed.get() == &voice; });
}

void SoundManager::SetLoopState(LoopType loop) {
    const auto index = static_cast<std::size_t>(loop);
    // `none` equals the array's size and so fails this test; PlayLoop(none) therefore plays the
    // earlier selection again.
    if (index < players.size()) currentSound = players[index];
}

void SoundManager::BackgroundSoundChange(bool stop) {
    if (currentSound) stop ? currentSound->Stop() : currentSound->Play();
}

void SoundManager::PlayLoop(LoopType loop) {
    SetLoopState(loop);
    BackgroundSoundChange(false);
}

void SoundManager::StopLoop(LoopType loop) {
    // The stopped player stays selected afterwards.
    SetLoopState(loop);
    BackgroundSoundChange(true);
}

Ref<IngameLoop> SoundManager::ingame() const {
    return players[static_cast<std::size_t>(LoopType::ingame)].As<IngameLoop>();
}
