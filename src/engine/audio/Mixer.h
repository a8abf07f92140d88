#pragma once

#include <memory>
#include <span>

#include "engine/audio/Voice.h"

namespace engine {

/// Makes voices heard, through OpenAL. It follows them and never changes them. There can be one at a time.
class Mixer {
public:
    enum class Output { Speakers, Memory };

    /// Throws when there is no such output.
    explicit Mixer(Output output);
    ~Mixer();

    /// Starts the voices that are new, updates the others, and fades out any that were cut short or are left out.
    void Follow(std::span<const std::shared_ptr<Voice>> voices, double masterVolume);
    /// With `Output::Memory`: adds the next `seconds` of the mix to `recording`.
    void Render(double seconds, Wave& recording);

private:
    struct Device;
    struct State;

    std::unique_ptr<Device> device;
    std::unique_ptr<State> state;
};

}  // namespace engine
