#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace bake::sounds {

/// The key of a note name such as "C4" (60), "F#5" or "Bb2".
std::optional<int> ParseKey(std::string_view name);

class Chord {
public:
    /// From a name such as "C", "Am" or "Fmaj7".
    static std::optional<Chord> Parse(std::string_view name);

    /// Every tone, each in the octave that starts at `lowest`, so that one chord moves smoothly to the next.
    std::vector<int> Voiced(int lowest) const;
    /// The root (1), third (3), fifth (5) or octave (8), counted from the first root at or above `lowest`.
    std::optional<int> Degree(char degree, int lowest) const;

private:
    Chord(int root, std::vector<int> intervals) : root(root), intervals(std::move(intervals)) {}

    int root;
    std::vector<int> intervals;
};

}  // namespace bake::sounds
