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

    /// A game installs a draw of its own for its boards, so that nothing else drawn meanwhile
    /// (ads, ids, a bot) changes them; null goes back to the installed source.
    using Draw = int (*)(int min, int max);
    static void SetBoardDraw(Draw draw);

    /// A uniform integer in [min, max) for a new board or a reshuffle: from the board draw
    /// when one is installed, else as Range.
    static int BoardRange(int min, int max);
};
