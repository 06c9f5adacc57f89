// Seeded boards for the cross-checks, each with a name that says how to make it again.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "ReferenceSearch.h"
#include "board/CoreGame.h"
#include "board/Matrix.h"
#include "board/Random.h"

namespace boardtest {

struct NamedBoard {
    std::string name;
    Matrix matrix;
};

/// A board as the game makes it after Random::Seed(seed), with `removedPairs` random pairs of
/// equal cards taken off. Leaves the process-wide random source in a seeded state.
inline Matrix GameBoard(int rows, int cols, uint64_t seed, int removedPairs) {
    Random::Seed(seed);
    Matrix matrix = CoreGame::CreateMatrix(rows, cols);
    std::mt19937 rng(static_cast<std::mt19937::result_type>(seed));
    reference::RemoveRandomPairs(matrix, removedPairs, rng);
    return matrix;
}

/// Random cards of only a few pictures: the game never deals such a board, but with many
/// equal cards one board exercises many path shapes.
inline Matrix FewPictureBoard(int rows, int cols, uint64_t seed, int percentFilled, int pictures) {
    std::mt19937 rng(static_cast<std::mt19937::result_type>(seed));
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_int_distribution<int> picture(1, pictures);
    Matrix matrix(rows, cols);
    for (int r = 1; r <= rows - 2; ++r) {
        for (int c = 1; c <= cols - 2; ++c) {
            if (percent(rng) < percentFilled) {
                matrix(r, c) = picture(rng);
            }
        }
    }
    return matrix;
}

/// Both board sizes: full, half empty and nearly empty game boards, and few-picture boards
/// from sparse to dense; `perKind` seeds of each.
inline std::vector<NamedBoard> VariedBoards(int perKind) {
    struct Size {
        int rows;
        int cols;
    };
    const Size sizes[] = {{7, 12}, {10, 18}};
    std::vector<NamedBoard> boards;
    for (const Size size : sizes) {
        const int pairs = (size.rows - 2) * (size.cols - 2) / 2;
        const std::string dims = std::to_string(size.rows) + "x" + std::to_string(size.cols);
        for (uint64_t seed = 1; seed <= static_cast<uint64_t>(perKind); ++seed) {
            for (const int removed : {0, pairs / 2, pairs - 3}) {
                boards.push_back({dims + " game board, seed " + std::to_string(seed) + ", " +
                                      std::to_string(removed) + " pairs removed",
                                  GameBoard(size.rows, size.cols, seed, removed)});
            }
            for (const int filled : {25, 60, 90}) {
                boards.push_back({dims + " board of 3 pictures, seed " + std::to_string(seed) +
                                      ", " + std::to_string(filled) + "% filled",
                                  FewPictureBoard(size.rows, size.cols, seed, filled, 3)});
            }
        }
    }
    return boards;
}

/// Boards that hold cards but no joinable pair: a full and a half-empty Normal board and a
/// half-empty Hard one, rearranged by reference::MakeStuck. Slow to make (a full Hard board
/// takes the longest), so made once per process.
inline const std::vector<NamedBoard>& StuckBoards() {
    static const std::vector<NamedBoard> boards = [] {
        struct Recipe {
            int rows;
            int cols;
            uint64_t seed;
            int removedPairs;
        };
        const Recipe recipes[] = {{7, 12, 11, 0}, {7, 12, 13, 12}, {10, 18, 14, 32}};
        std::vector<NamedBoard> made;
        for (const Recipe& recipe : recipes) {
            Matrix matrix = GameBoard(recipe.rows, recipe.cols, recipe.seed, recipe.removedPairs);
            std::mt19937 rng(static_cast<std::mt19937::result_type>(recipe.seed));
            if (reference::MakeStuck(matrix, rng)) {
                made.push_back({std::to_string(recipe.rows) + "x" + std::to_string(recipe.cols) +
                                    " stuck board from seed " + std::to_string(recipe.seed),
                                matrix});
            }
        }
        return made;
    }();
    return boards;
}

}  // namespace boardtest
