/*
 * Draws numbers from 64-bit states that advance by a fixed step and are then scrambled. `Random`
 * keeps one generator for direct draws and another just to seed new ones, so `NewGenerator` leaves
 * the shared sequence alone. `SetPlatformSeed` restarts both, so call it before drawing anything
 * that should follow from the seed.
 */
#include "engine/core/Random.h"

#include "engine/core/ClassWide.h"

namespace engine {
namespace {

struct Generators {
    std::uint64_t platformSeed = 0;
    RandomGenerator shared{0};
    RandomGenerator seeds{1};
};

ClassWide<Generators> generators;

}  // namespace

std::uint64_t RandomGenerator::Bits() {
    // The step is odd, so the state passes through all 2^64 values before it repeats.
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int RandomGenerator::Range(int low, int high) {
    if (high <= low) return low;
    // Taken in 64 bits, because the distance between two ints can exceed an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Bits() % count));
}

double RandomGenerator::Range(double low, double high) {
    // A double holds 53 bits exactly. Dividing by the largest such number lets the result reach
    // `high`.
    constexpr std::uint64_t kSteps = (std::uint64_t{1} << 53) - 1;
    return low + (high - low) * (static_cast<double>(Bits() & kSteps) / kSteps);
}

int Random::Range(int low, int high) { return generators->shared.Range(low, high); }

double Random::Range(double low, double high) { return generators->shared.Range(low, high); }

double Random::Value() { return generators->shared.Value(); }

void Random::Reseed(std::int64_t seed) {
    // The salt comes from a temporary generator, so the same seed always restarts the same
    // sequence.
    const std::uint64_t salt = RandomGenerator{generators->platformSeed}.Bits();
    generators->shared = RandomGenerator{salt ^ static_cast<std::uint64_t>(seed)};
}

RandomGenerator Random::NewGenerator() { return RandomGenerator{generators->seeds.Bits()}; }

void Random::SetPlatformSeed(std::uint64_t seed) {
    generators->platformSeed = seed;
    generators->seeds = RandomGenerator{~seed};
    Reseed(0);
}

}  // namespace engine
