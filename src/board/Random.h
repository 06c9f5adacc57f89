// The process-wide source of uniform random integers that the rules draw from.
#pragma once

#include <cstdint>

class Random {
  public:
    /// A uniform integer in [min, max); min when the range is empty.
    static int Range(int min, int max);

    /// Restarts the sequence from a seed, for repeatable runs. Unseeded, the source starts
    /// from the system's entropy.
    static void Seed(uint64_t seed);
};
