#pragma once

#include <array>
#include <memory>
#include <vector>

#include "presentation/sound/SoundInfo.h"
#include "presentation/sound/SoundLoop.h"

class IngameLoop;

/// The app's one sound player: a pool of voices for one-shot sounds, and the loop and jingle players under its node.
class SoundManager final : public engine::Component {
public:
    static void Describe(engine::Type<SoundManager>& type);
    static engine::Ref<SoundManager> Instance();

    /// Each returns the voice that plays the sound; a record without a clip plays nothing.
    engine::Ref<SoundInfo> PlayAudioClip(const AudioClipInfo& sound);
    engine::Ref<SoundInfo> PlayAudioClip(const AudioClipInfo& sound, engine::Vec3 position);
    void removeSound(const SoundInfo& voice);

    /// Selects a player, without starting or stopping anything. `none` keeps the selection.
    void SetLoopState(LoopType loop);
    /// Stops or plays the selected player.
    void BackgroundSoundChange(bool stop);
    /// Both steps in one.
    void PlayLoop(LoopType loop);
    void StopLoop(LoopType loop);

    engine::Ref<IngameLoop> ingame() const;

private:
    void Created() override;

    SoundInfo& AddVoice();
    SoundInfo& ChooseVoice(const std::string& clipName);

    int initialCapacity = 5;
    int maxCapacity = 50;
    std::vector<std::unique_ptr<SoundInfo>> soundList;
    /// In the order of `LoopType`.
    std::array<engine::Ref<SoundLoop>, static_cast<std::size_t>(LoopType::none)> players;
    engine::Ref<SoundLoop> currentSound;
};
