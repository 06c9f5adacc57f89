// The source of uniform random integers that the rules draw from.
#pragma once

#include <cstdint>

/// The rules hold no generator of their own: the program installs the engine's process-wide
/// source at start-up, so the whole game draws from one sequence and one seed repeats a run.
class Random {
  public:
    /// The installed source: a uniform draw in [min, max) and a restart from a seed.
    struct Source {
        int (*range)(int min, int max);
        void (*seed)(uint64_t seed);
    };

    static void SetSource(Source source);

    /// A uniform integer in [min, max); min when the range is empty.
    static int Range(int min, int max);

    /// Restarts the installed source's sequence, for repeatable runs.
    static void Seed(uint64_t seed);
};
