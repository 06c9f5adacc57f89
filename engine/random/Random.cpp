#include "engine/random/Random.h"

#include <random>

#include "engine/random/RandomSequence.h"

namespace engine {
namespace {

RandomSequence& Sequence() {
    static RandomSequence sequence{std::random_device{}()};
    return sequence;
}

}  // namespace

int Random::Range(int min, int max) {
    // The board rules draw through this function too (the program installs it as their
    // source), so one seed repeats the whole game.
    return Sequence().Range(min, max);
}

void Random::Seed(uint64_t seed) {
    Sequence().Seed(seed);
}

}  // namespace engine
