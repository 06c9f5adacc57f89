// The engine's process-wide source of uniform random integers.
#pragma once

#include <cstdint>

namespace engine {

/// One sequence for the whole process, so a seeded run (`--seed`) repeats exactly. The
/// draws are the same on every platform for the same seed.
class Random {
  public:
    /// A uniform integer in [min, max); min when the range is empty.
    static int Range(int min, int max);

    /// Restarts the sequence from a seed. Unseeded, the source starts from the system's
    /// entropy.
    static void Seed(uint64_t seed);
};

}  // namespace engine
