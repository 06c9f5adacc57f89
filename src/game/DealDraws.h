// The draws of a game's boards, from its deal number alone.
#pragma once

#include <cstdint>

/// A sequence of its own for the boards (every CreateMatrix and reshuffle), installed as the
/// board rules' board draw: the ads, ids and bots draw from the process-wide sequence, so
/// they cannot change a deal's boards.
class DealDraws {
  public:
    /// Makes the board rules draw their boards from here from now on.
    static void Install();
    /// A new deal number, from the process-wide sequence so that one seed repeats a run.
    static uint64_t NewDeal();
    /// Restarts the board draws at `level` of the game of `deal`: the same deal and level
    /// always draw the same boards and reshuffles.
    static void Start(uint64_t deal, int level);

  private:
    static int Range(int min, int max);
};
