/*
 * Keeps keys in strictly rising order of time and blends between the two around the time asked
 * for. All insertions go through `AddKey`, which refuses duplicate times; the binary searches rely
 * on that order, and the divisions by a time span rely on it never being zero.
 */
#include "engine/core/KeyedCurve.h"

#include "engine/core/Math.h"

namespace engine {

KeyedCurve::KeyedCurve(std::initializer_list<Key> initial) {
    for (const Key& key : initial) AddKey(key);
}

KeyedCurve KeyedCurve::Linear(double startTime, double startValue, double endTime, double endValue) {
    // With equal times the slope would divide by zero. The second key is then refused as a
    // duplicate, so the curve stays at `startValue`.
    const double slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return {{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}};
}

int KeyedCurve::AddKey(Key key) {
    const auto place = std::ranges::lower_bound(sorted, key.time, {}, &Key::time);
    // NaN compares false with everything and would break the order that the searches need.
    if (std::isnan(key.time) || (place != sorted.end() && place->time == key.time)) return -1;
    const auto index = static_cast<int>(place - sorted.begin());
    sorted.insert(place, key);
    return index;
}

int KeyedCurve::AddSmoothKey(double time, double value) {
    const int index = AddKey({time, value});
    if (index < 0) return index;
    // The neighbours' slopes depend on the new key too. At either end `near` falls outside the
    // keys, which `SmoothTangents` ignores.
    for (int near = index - 1; near <= index + 1; ++near) SmoothTangents(near, 0);
    return index;
}

int KeyedCurve::MoveKey(int index, Key key) {
    const Key old = sorted.at(index);
    // The old key goes first so that the new one may keep its time. When the new time is refused,
    // the old key is put back and the result is -1.
    sorted.erase(sorted.begin() + index);
    const int moved = AddKey(key);
    if (moved < 0) AddKey(old);
    return moved;
}

void KeyedCurve::SmoothTangents(int index, double weight) {
    const int last = static_cast<int>(sorted.size()) - 1;
    if (index < 0 || index > last || last == 0) return;
    // An end key has one segment only, so both indexes are held to it and the weight makes no
    // difference there.
    const double before = SlopeAfter(std::max(index - 1, 0));
    const double after = SlopeAfter(std::min(index, last - 1));
    sorted[index].inTangent = sorted[index].outTangent = Lerp(before, after, (weight + 1) / 2);
}

double KeyedCurve::Evaluate(double time) const {
    if (sorted.empty()) return 0;
    const auto next = std::ranges::upper_bound(sorted, time, {}, &Key::time);
    if (next == sorted.begin()) return sorted.front().value;
    if (next == sorted.end()) return sorted.back().value;

    const Key& from = *(next - 1);
    const double span = next->time - from.time;
    const double t = (time - from.time) / span;
    // The tangents' share of the Hermite curve, which is zero at both keys. From (0, 0) to (2, 2)
    // with slopes 1, time 0.5 gives 0.3125 from the smooth step and 0.1875 from the bend: 0.5, on
    // the straight line.
    const double bend = t * (1 - t) * (from.outTangent * (1 - t) - next->inTangent * t) * span;
    return SmoothStep(from.value, next->value, t) + bend;
}

double KeyedCurve::SlopeAfter(int index) const {
    return (sorted[index + 1].value - sorted[index].value) / (sorted[index + 1].time - sorted[index].time);
}

}  // namespace engine
