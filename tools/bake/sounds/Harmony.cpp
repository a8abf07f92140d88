/*
 * Turns note and chord names into semitone numbers. TakePitchClass removes the root from the front
 * of a name, and ParseKey or Chord::Parse reads the rest as an octave digit or a chord kind. Chord
 * places its tones with FirstFrom.
 */
#include "bake/sounds/Harmony.h"

#include <map>

namespace bake::sounds {

namespace {

constexpr int kOctave = 12;

/// Takes a letter and its sharp or flat off the front of `name`, and gives its semitones above C.
std::optional<int> TakePitchClass(std::string_view& name) {
    // A letter's index is its semitone, with spaces for the black keys: F is at 5.
    constexpr std::string_view kKeyboard = "C D EF G A B";
    const std::size_t white = name.empty() ? kKeyboard.npos : kKeyboard.find(name.front());
    if (white == kKeyboard.npos) return std::nullopt;
    name.remove_prefix(1);
    const int accidental = name.starts_with('#') ? 1 : name.starts_with('b') ? -1 : 0;
    if (accidental != 0) name.remove_prefix(1);
    return static_cast<int>(white) + accidental;
}

// The second modulo is needed because % keeps the sign: from 60, pitch class 9 gives -3, then 9,
// so 69.
int FirstFrom(int lowest, int pitchClass) { return lowest + ((pitchClass - lowest) % kOctave + kOctave) % kOctave; }

}  // namespace

std::optional<int> ParseKey(std::string_view name) {
    const std::optional<int> pitchClass = TakePitchClass(name);
    if (!pitchClass || name.size() != 1 || name[0] < '0' || name[0] > '9') return std::nullopt;
    return *pitchClass + (name[0] - '0' + 1) * kOctave;
}

std::optional<Chord> Chord::Parse(std::string_view name) {
    static const std::map<std::string_view, std::vector<int>> kKinds{
        {"", {0, 4, 7}},      {"m", {0, 3, 7}},      {"sus4", {0, 5, 7}},     {"m6", {0, 3, 7, 9}},
        {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}},
    };
    // Must run before the lookup, since it shortens "Am7" to "m7".
    const std::optional<int> root = TakePitchClass(name);
    const auto kind = kKinds.find(name);
    if (!root || kind == kKinds.end()) return std::nullopt;
    return Chord(*root, kind->second);
}

std::vector<int> Chord::Voiced(int lowest) const {
    std::vector<int> keys;
    // Keys follow the order of the intervals, not of pitch: C major from 55 gives 60, 64, 55.
    for (const int interval : intervals) keys.push_back(FirstFrom(lowest, root + interval));
    return keys;
}

std::optional<int> Chord::Degree(char degree, int lowest) const {
    const int base = FirstFrom(lowest, root);
    switch (degree) {
        case '1': return base;
        // For "sus4" this is the fourth, 5 semitones up.
        case '3': return base + intervals[1];
        case '5': return base + intervals[2];
        case '8': return base + kOctave;
        default: return std::nullopt;
    }
}

}  // namespace bake::sounds
