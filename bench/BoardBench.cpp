// The board rules benchmark: checks the fast pair search against the literal loop on every
// fixture board, then measures.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "BenchBoards.h"
#include "BenchRegistration.h"
#include "ReferenceSearch.h"
#include "board/CoreGame.h"

namespace {

std::string Describe(const PairRecord& record) {
    if (!record.First()) {
        return "none";
    }
    return std::to_string(record.First()->first) + "->" + std::to_string(record.First()->second);
}

/// A fast search that differs from the literal loop would make every figure meaningless.
bool FastSearchMatchesLiteral() {
    // A mismatch clears the flag without leaving the loops, so one run prints every board that
    // differs.
    bool matches = true;
    for (BoardKind kind : kAllBoardKinds) {
        const std::vector<Matrix>& boards = BenchBoards::Of(kind);
        int withPair = 0;
        for (size_t i = 0; i < boards.size(); ++i) {
            const PairRecord fast = CoreGame::GetAvailablePair(boards[i]);
            const PairRecord literal = reference::LiteralAvailablePair(boards[i]);
            // The whole records are compared, while the message shows just the first pair of each.
            if (fast != literal) {
                std::fprintf(stderr,
                             "%s board %zu: GetAvailablePair gives %s, the literal loop %s\n",
                             BenchBoards::Name(kind).c_str(), i, Describe(fast).c_str(),
                             Describe(literal).c_str());
                matches = false;
            }
            // The count comes from the literal loop, the reference, and lets a reader see that a
            // stuck kind really has 0 boards with a pair.
            withPair += literal.Empty() ? 0 : 1;
        }
        std::fprintf(stderr, "%s: %zu boards checked, %d with a joinable pair\n",
                     BenchBoards::Name(kind).c_str(), boards.size(), withPair);
    }
    return matches;
}

}  // namespace

int main(int argc, char** argv) {
    // Initialize takes the library's own flags out of argv, so whatever remains for the next check
    // is unknown.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // The check also builds all the fixture boards, so their construction falls outside the
    // measurements.
    if (!FastSearchMatchesLiteral()) {
        std::fprintf(stderr, "GetAvailablePair differs from the literal loop; not measuring\n");
        return 1;
    }
    // Benchmarks have to be registered before RunSpecifiedBenchmarks, which runs those that match
    // the command line's filter.
    RegisterPairSearchBenchmarks();
    RegisterPathBenchmarks();
    RegisterMoveBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
