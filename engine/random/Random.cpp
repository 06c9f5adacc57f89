#include "engine/random/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937_64& Generator() {
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

}  // namespace

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Rejection sampling keeps the draw exactly uniform and the same on every platform,
    // unlike std::uniform_int_distribution whose algorithm differs between libraries. The
    // board rules draw through this function too (the program installs it as their source),
    // so one seed repeats the whole game.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t draw;
    do {
        draw = Generator()();
    } while (draw >= limit);
    return static_cast<int>(min + static_cast<int64_t>(draw % span));
}

void Random::Seed(uint64_t seed) {
    Generator().seed(seed);
}

}  // namespace engine
