#pragma once

#include <cstdint>

namespace engine {

/// A small generator (SplitMix64) that gives the same numbers on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : state(seed) {}

    std::uint64_t Bits();
    /// From `low` up to but not including `high`; `low` when the range is empty.
    int Range(int low, int high);
    /// From `low` to `high`, both included.
    double Range(double low, double high);
    double Value() { return Range(0.0, 1.0); }

private:
    std::uint64_t state;
};

/// The shared generator, and the source of all others. Everything drawn follows from the platform's seed.
class Random {
public:
    static int Range(int low, int high);
    static double Range(double low, double high);
    static double Value();

    /// Restarts the shared generator from `seed`, mixed with the platform's.
    static void Reseed(std::int64_t seed);
    /// A generator unlike any other, made without disturbing the shared one.
    static RandomGenerator NewGenerator();

    static void SetPlatformSeed(std::uint64_t seed);
};

}  // namespace engine
