// The moves that change a board: every strategy's DoPair, and the reshuffle of a stuck board.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AllocationCounter.h"
#include "BenchBoards.h"
#include "BenchRegistration.h"
#include "board/BaseUtil.h"
#include "board/CoreGame.h"
#include "board/MapShuffler.h"
#include "board/Random.h"
#include "board/StrategyFactory.h"

namespace {

// Seeded at each entry to ResetMap, so every run of that benchmark starts from the same random
// sequence.
constexpr uint64_t kShuffleSeed = 7;

struct NamedStrategy {
    const char* name;
    GameStrategy strategy;
};

constexpr NamedStrategy kStrategies[] = {
    {"Normal", GameStrategy::Normal},
    {"Bottom", GameStrategy::Bottom},
    {"Top", GameStrategy::Top},
    {"Left", GameStrategy::Left},
    {"Right", GameStrategy::Right},
    {"LeftAndRight", GameStrategy::LeftAndRight},
    {"TopAndBottom", GameStrategy::TopAndBottom},
    {"XCenter", GameStrategy::XCenter},
    {"YCenter", GameStrategy::YCenter},
};

/// A full Hard board with its first joinable pair, the move every DoPair run applies.
struct PreparedMove {
    // Points into the boards that BenchBoards keeps for the whole program, so the move needs no
    // copy and the pointer stays valid.
    const Matrix* board;
    Cell a;
    Cell b;
};

// The moves are found once and shared by RestoreBoard and DoPair, so each strategy is measured on
// the same boards and pairs.
const std::vector<PreparedMove>& PreparedMoves() {
    static const std::vector<PreparedMove> moves = [] {
        std::vector<PreparedMove> built;
        for (const Matrix& board : BenchBoards::Of(BoardKind::HardFull)) {
            const PairRecord record = CoreGame::GetAvailablePair(board);
            // A board without a joinable pair is left out, so there can be fewer moves than
            // boards.
            if (const auto& pair = record.First()) {
                // The search records cells as ids, while the strategies take cells, so the ids are
                // converted with the board's column count.
                built.push_back({&board, BaseUtil::GetCellById(pair->first, 0, board.Cols()),
                                 BaseUtil::GetCellById(pair->second, 0, board.Cols())});
            }
        }
        // The benchmarks use the front move without a check, so an empty list ends the program
        // here.
        if (built.empty()) {
            std::fprintf(stderr, "no full Hard board has a joinable pair\n");
            std::abort();
        }
        return built;
    }();
    return moves;
}

/// Copy-assigning into a matrix of the same size reuses its storage: a copy of the values
/// and no allocation. RestoreBoard measures that part of every DoPair and ResetMap run.
void RestoreBoard(benchmark::State& state) {
    const std::vector<PreparedMove>& moves = PreparedMoves();
    // This first copy allocates the storage that later assignments reuse, so it is made before the
    // counter starts.
    Matrix work = *moves.front().board;
    const AllocationCounter allocations;
    size_t next = 0;
    for (auto _ : state) {
        work = *moves[next].board;
        // Makes the compiler treat the copied values as read, so it cannot drop the assignment.
        benchmark::ClobberMemory();
        // Steps through the moves in a circle: with 6 moves, next goes from 0 to 5 and then back
        // to 0.
        next = next + 1 == moves.size() ? 0 : next + 1;
    }
    allocations.Report(state);
}

void DoPair(benchmark::State& state, GameStrategy strategy) {
    // The strategy is created before the counter starts, so its own allocation is not charged to
    // the moves.
    const std::unique_ptr<IGameStrategy> rule = StrategyFactory::CreateInstance(strategy);
    const std::vector<PreparedMove>& moves = PreparedMoves();
    Matrix work = *moves.front().board;
    const AllocationCounter allocations;
    size_t next = 0;
    for (auto _ : state) {
        const PreparedMove& move = moves[next];
        // The move changes the matrix, so each iteration restores the board first; otherwise the
        // second round would work on cells already removed.
        work = *move.board;
        rule->DoPair(work, move.a, move.b);
        benchmark::ClobberMemory();
        next = next + 1 == moves.size() ? 0 : next + 1;
    }
    allocations.Report(state);
}

void ResetMap(benchmark::State& state, BoardKind kind) {
    const std::vector<Matrix>& boards = BenchBoards::Of(kind);
    Matrix work = boards.front();
    int64_t swaps = 0;
    // The function swaps cells in work itself, the same matrix that is handed to ResetMap, and
    // counts the calls over all iterations.
    const MapShuffler::SwapFunction swap = [&work, &swaps](const Cell& a, const Cell& b) {
        std::swap(work[a], work[b]);
        ++swaps;
    };
    CoreGame::GetAvailablePair(work);  // grows the search's buffers before counting
    // The generator is seeded once before the loop and not in each iteration, so later iterations
    // continue the sequence and shuffle differently.
    Random::Seed(kShuffleSeed);
    const AllocationCounter allocations;
    size_t next = 0;
    for (auto _ : state) {
        // A reshuffle alters the board, so each iteration starts again from the fixture.
        work = boards[next];
        benchmark::DoNotOptimize(MapShuffler::ResetMap(work, swap));
        next = next + 1 == boards.size() ? 0 : next + 1;
    }
    allocations.Report(state);
    // Averaged like the allocations: 120 swaps over 40 iterations are shown as 3.
    state.counters["swaps"] =
        benchmark::Counter(static_cast<double>(swaps), benchmark::Counter::kAvgIterations);
}

}  // namespace

void RegisterMoveBenchmarks() {
    // The baseline comes first; taking its time from that of a strategy leaves roughly the cost of
    // the move alone.
    benchmark::RegisterBenchmark("DoPair/RestoreOnly", RestoreBoard);
    for (const NamedStrategy& each : kStrategies) {
        const std::string name = std::string("DoPair/") + each.name;
        // The extra argument is bound to the benchmark and passed to DoPair after the state on
        // each run.
        benchmark::RegisterBenchmark(name.c_str(), DoPair, each.strategy);
    }
    // Only the stuck kinds are registered, since the reshuffle is measured on boards with no
    // joinable pair.
    for (BoardKind kind : {BoardKind::HardStuckFull, BoardKind::HardStuckCleared}) {
        const std::string name = "ResetMap/" + BenchBoards::Name(kind);
        benchmark::RegisterBenchmark(name.c_str(), ResetMap, kind);
    }
}
