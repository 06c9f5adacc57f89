// GetAvailablePair and its two reference loops, on each kind of board.
#include <string>

#include "AllocationCounter.h"
#include "BenchBoards.h"
#include "BenchRegistration.h"
#include "ReferenceSearch.h"
#include "board/CoreGame.h"

namespace {

using Search = PairRecord (*)(const Matrix&);

// Pairs the last part of a benchmark's name with the function it runs; the shared signature lets
// SearchBoards measure each one the same way.
struct NamedSearch {
    const char* name;
    Search search;
};

constexpr NamedSearch kSearches[] = {
    {"Fast", &CoreGame::GetAvailablePair},
    {"Literal", &reference::LiteralAvailablePair},
    {"Bfs", &reference::BfsAvailablePair},
};

void SearchBoards(benchmark::State& state, Search search, BoardKind kind) {
    const std::vector<Matrix>& boards = BenchBoards::Of(kind);
    // The fast search grows its reused buffers on the first boards it sees.
    for (const Matrix& board : boards) {
        benchmark::DoNotOptimize(search(board));
    }
    // Starts after the warm-up pass, so buffers grown there do not show up as allocations per
    // call.
    const AllocationCounter allocations;
    size_t next = 0;
    for (auto _ : state) {
        // Keeps the result in use; without this the compiler could remove a search whose record
        // nobody reads.
        benchmark::DoNotOptimize(search(boards[next]));
        // Going round all the boards averages over them, so one easy or hard board does not decide
        // the figure.
        next = next + 1 == boards.size() ? 0 : next + 1;
    }
    allocations.Report(state);
}

}  // namespace

void RegisterPairSearchBenchmarks() {
    for (BoardKind kind : kAllBoardKinds) {
        // The searches are the inner loop, so the results for one board kind stand next to each
        // other, such as GetAvailablePair/HardFull/Fast followed by its Literal and Bfs.
        for (const NamedSearch& each : kSearches) {
            const std::string name =
                "GetAvailablePair/" + BenchBoards::Name(kind) + "/" + each.name;
            benchmark::RegisterBenchmark(name.c_str(), SearchBoards, each.search, kind);
        }
    }
}
