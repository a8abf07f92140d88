#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Wave.h"

namespace engine {

/// A recorded sound.
class AudioClip {
public:
    /// "sounds/<name>.wav".
    static std::shared_ptr<AudioClip> Load(std::string_view name);

    AudioClip(std::string name, Wave wave) : clipName(std::move(name)), recording(std::move(wave)) {}

    const std::string& name() const { return clipName; }
    const Wave& wave() const { return recording; }
    /// In seconds, at pitch 1.
    double length() const { return static_cast<double>(recording.frames()) / recording.rate; }

private:
    std::string clipName;
    Wave recording;
};

}  // namespace engine
