/*
 * Builds and keeps the boards that the benchmarks share. Of fills a static array for all kinds on
 * its first call, and Build walks the seeds from 1 upward for each kind until it has enough
 * boards. Board creation draws on the global Random and the later changes on a generator of their
 * own, and both are seeded anew for each seed, so a board does not depend on the ones built before
 * it.
 */
#include "BenchBoards.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <random>

#include "ReferenceSearch.h"
#include "board/BoardSize.h"
#include "board/CoreGame.h"
#include "board/Random.h"

namespace {

constexpr int kBoardsPerKind = 6;
/// Seeds tried for a stuck kind before giving up; MakeStuck fails on some boards.
constexpr unsigned kMaxSeeds = 60;

Matrix NewBoard(DifficultLevel level, unsigned seed) {
    const BoardSize size = *BoardSize::ForDifficulty(level);
    // The shared generator is seeded right before the board is made, so whatever drew from it
    // earlier has no effect.
    Random::Seed(seed);
    return CoreGame::CreateMatrix(size.row, size.col);
}

/// A Hard board with a share of its pairs removed that grows with the seed (16 to 40 of 64).
Matrix ClearedBoard(unsigned seed, std::mt19937& rng) {
    Matrix board = NewBoard(DifficultLevel::Hard, seed);
    // Seeds 1, 2, 3 and 4 remove 24, 32, 40 and 16 pairs, and then the cycle repeats.
    reference::RemoveRandomPairs(board, 16 + 8 * static_cast<int>(seed % 4), rng);
    return board;
}

std::vector<Matrix> Build(BoardKind kind) {
    std::vector<Matrix> boards;
    // Kinds that cannot fail use seeds 1 to 6. The stuck kinds skip a seed whose board could not
    // be made stuck, and so may go further, up to kMaxSeeds.
    for (unsigned seed = 1; seed <= kMaxSeeds && boards.size() < kBoardsPerKind; ++seed) {
        std::mt19937 rng(seed);
        switch (kind) {
            case BoardKind::NormalFull:
                boards.push_back(NewBoard(DifficultLevel::Normal, seed));
                break;
            case BoardKind::HardFull:
                boards.push_back(NewBoard(DifficultLevel::Hard, seed));
                break;
            case BoardKind::HardCleared:
                boards.push_back(ClearedBoard(seed, rng));
                break;
            case BoardKind::HardStuckFull:
            case BoardKind::HardStuckCleared: {
                Matrix board = kind == BoardKind::HardStuckFull
                                   ? NewBoard(DifficultLevel::Hard, seed)
                                   : ClearedBoard(seed, rng);
                // A board is kept only when MakeStuck succeeds; otherwise it is dropped and the
                // next seed is tried.
                if (reference::MakeStuck(board, rng)) {
                    boards.push_back(std::move(board));
                }
                break;
            }
        }
    }
    // Fewer than kBoardsPerKind boards are accepted, but not zero: the benchmarks take the front
    // board and index from 0 without a check.
    if (boards.empty()) {
        std::fprintf(stderr, "no %s board could be built\n", BenchBoards::Name(kind).c_str());
        std::abort();
    }
    return boards;
}

}  // namespace

const std::vector<Matrix>& BenchBoards::Of(BoardKind kind) {
    // The static is initialized once, even with several threads, and does not change afterwards,
    // so references and pointers to its boards stay valid.
    static const std::array<std::vector<Matrix>, std::size(kAllBoardKinds)> boards = [] {
        std::array<std::vector<Matrix>, std::size(kAllBoardKinds)> built;
        for (BoardKind each : kAllBoardKinds) {
            // The enumerator's value is the index, so the values must run from 0 without gaps and
            // kAllBoardKinds must list each of them.
            built[static_cast<size_t>(each)] = Build(each);
        }
        return built;
    }();
    return boards[static_cast<size_t>(kind)];
}

std::string BenchBoards::Name(BoardKind kind) {
    switch (kind) {
        case BoardKind::NormalFull:
            return "NormalFull";
        case BoardKind::HardFull:
            return "HardFull";
        case BoardKind::HardCleared:
            return "HardCleared";
        case BoardKind::HardStuckFull:
            return "HardStuckFull";
        case BoardKind::HardStuckCleared:
            return "HardStuckCleared";
    }
    return "?";
}
