#pragma once

#include <memory>

namespace engine {

class AudioClip;
struct Voice;
struct Wave;

/// All that is playing. Sound runs on real time, and behaves the same with or without an output.
class Audio {
public:
    static double masterVolume();
    static void SetMasterVolume(double volume);

    /// From now on the sound is heard. With no sound device, this logs a warning and the game stays silent.
    static void OpenSpeakers();
    /// Mixes into memory instead, frame by frame.
    static void StartRecording();
    static Wave FinishRecording();

    static void Add(std::shared_ptr<Voice> voice);
    static int CountVoices();
    static void Step(double realSeconds);
    /// Takes the place of `Step` while the game is suspended: all falls silent and keeps its position.
    static void Hold(double realSeconds);
};

/// Plays a clip once, from no particular place. Without a clip it does nothing.
void PlayUiSound(const std::shared_ptr<AudioClip>& clip, double volume = 1, double pitch = 1);

}  // namespace engine
