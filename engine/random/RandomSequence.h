// One seeded sequence of uniform random integers.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// The draws are the same on every platform for the same seed, so a seed written down
/// (a recording, a deal code) repeats them anywhere.
class RandomSequence {
  public:
    explicit RandomSequence(uint64_t seed) : generator(seed) {}

    /// A uniform integer in [min, max); min when the range is empty.
    int Range(int min, int max);

    /// Restarts the sequence from a seed.
    void Seed(uint64_t seed) { generator.seed(seed); }

  private:
    std::mt19937_64 generator;
};

}  // namespace engine
