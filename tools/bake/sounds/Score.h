#pragma once

#include <vector>

#include "bake/common/Yaml.h"

namespace bake::sounds {

/// Times are in seconds.
struct Note {
    double start;
    double held;
    int key;
    double strength;
};

/// The notes that a sound's patterns and sections spell out.
struct Score {
    struct Track {
        Yaml source;
        std::vector<Note> notes;
    };

    static Score Read(const Yaml& sound);

    std::vector<Track> tracks;
    /// To the end of the last bar.
    double length = 0;
};

}  // namespace bake::sounds
