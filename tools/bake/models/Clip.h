#pragma once

#include <optional>

#include "bake/models/Catalogue.h"

namespace bake {

/// An animation sampled for linear playback, in the game's frame.
struct Clip {
    /// One node's local transform at each of the clip's `times`. An empty list leaves that property alone.
    struct Track {
        std::string node;
        std::vector<engine::Vec3> positions;
        std::vector<engine::Quat> rotations;
        std::vector<engine::Vec3> scales;
    };

    struct Event {
        double time;
        std::string message;
        std::optional<double> value;
        std::string component;
    };

    /// What a recipe may name.
    struct Library {
        const Catalogue& clips;
        const Catalogue& poses;
        const Catalogue& rigs;
    };

    /// Follows a recipe (docs/formats/models.md).
    static Clip Build(const Yaml::Member& recipe, const Library& library);

    std::string name;
    std::string wrap;
    std::vector<double> times;
    std::vector<Track> tracks;
    std::vector<Event> events;
};

}  // namespace bake
