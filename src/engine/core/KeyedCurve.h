#pragma once

#include <initializer_list>
#include <span>
#include <vector>

namespace engine {

/// A Hermite curve through keys, which holds its end values outside them. Content writes a list of keys, each
/// `[time, value]` (flat), `[time, value, slope]` or `[time, value, inSlope, outSlope]`.
class KeyedCurve {
public:
    struct Key {
        double time = 0;
        double value = 0;
        double inTangent = 0;
        double outTangent = 0;
    };

    KeyedCurve() = default;
    KeyedCurve(std::initializer_list<Key> initial);
    static KeyedCurve Linear(double startTime, double startValue, double endTime, double endValue);

    std::span<const Key> keys() const { return sorted; }

    /// These give the key's index, or -1 when there already is a key at that time.
    int AddKey(Key key);
    /// Gives the new key and its neighbours smooth tangents.
    int AddSmoothKey(double time, double value);
    int MoveKey(int index, Key key);

    /// Gives a key one slope on both sides: from -1 (the slope from the key before) to 1 (that to the key after).
    void SmoothTangents(int index, double weight);

    /// 0 for a curve without keys.
    double Evaluate(double time) const;

private:
    double SlopeAfter(int index) const;

    std::vector<Key> sorted;
};

}  // namespace engine
