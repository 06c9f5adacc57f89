// The joinable pairs of a position, the most promising first, for the solver.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Consts.h"
#include "Matrix.h"
#include "SolverMove.h"

/// Lists moves with the game's path rule. Its buffers are reused, so repeated calls do not
/// allocate once they have grown.
class SolverMoves {
  public:
    /// Every joinable pair of `board` into `moves`, best first. With `cardsStay` (nothing
    /// slides after a pair) a joinable pair that takes its picture's last two cards is always
    /// safe to play first, so it is then the only move given. Values must be 0 to 31.
    void Generate(const Matrix& board, bool cardsStay, std::vector<SolverMove>& moves);

  private:
    struct Card {
        int row;
        int col;
        bool open;     ///< has an empty neighbour, so a path can leave it
        int covering;  ///< occupied neighbours, which its removal may free
    };

    static constexpr int kValues = Consts::teskNum;

    /// The occupied inner cells grouped by picture, row-major within a picture.
    void Collect(const Matrix& board);
    static void SortBest(std::vector<SolverMove>& moves);

    std::vector<Card> cards;
    std::array<int, kValues + 1> groupStart{};
};
