#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Wave.h"

namespace engine {

/// A recorded sound.
class AudioClip {
public:
    /// "sounds/<name>.wav". Only its form stays in memory: the sound device keeps the samples, which are read again for
    /// each device that asks.
    static std::shared_ptr<AudioClip> Load(std::string_view name);

    /// A sound held in memory.
    AudioClip(std::string name, Wave wave);

    const std::string& name() const { return clipName; }
    int rate() const { return form.rate; }
    int channels() const { return form.channels; }
    /// In seconds, at pitch 1.
    double length() const { return static_cast<double>(frameCount) / form.rate; }
    /// The whole recording, for a sound device to copy.
    Wave wave() const;

private:
    /// Empty for a sound held in memory.
    std::string file;
    std::string clipName;
    /// Without its samples when they are read from `file`.
    Wave form;
    int frameCount;
};

}  // namespace engine
