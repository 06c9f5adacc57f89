// The solver on the game's new boards: per case a fixed set of seeded full boards, each
// solved once with the default budget; the counters are the median and 95th percentile
// time per board, wall clock and the thread's CPU time (which a shared machine disturbs
// less), and the share decided.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "board/BoardSize.h"
#include "board/BoardSolver.h"
#include "board/CoreGame.h"
#include "board/GameStrategy.h"
#include "board/Random.h"

namespace {

// Doubles as the last seed, since the boards are seeded from 1 up to this count.
constexpr int kBoards = 200;
constexpr int64_t kDefaultBudget = 1000000;

// Every level of a difficulty gets the same boards, so differences between levels come from the
// strategy and not from the deal.
std::vector<Matrix> FullBoards(DifficultLevel difficulty) {
    const BoardSize size = *BoardSize::ForDifficulty(difficulty);
    std::vector<Matrix> boards;
    for (uint64_t seed = 1; seed <= kBoards; ++seed) {
        // Seeding before each board ties it to its own seed, whatever the boards before it drew.
        Random::Seed(seed);
        boards.push_back(CoreGame::CreateMatrix(size.row, size.col));
    }
    return boards;
}

// Counts the calling thread's CPU time, so only the difference of two readings on one thread is
// meaningful.
double ThreadCpuMillis() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Sorts its own copy, so the caller's times stay in board order. It needs at least one value and a
// share from 0 to 1.
double Percentile(std::vector<double> sorted, double share) {
    std::sort(sorted.begin(), sorted.end());
    // Rounds down to a measured time instead of interpolating: of 200 values, share 0.5 gives 99.5
    // and so index 99, 0.95 gives 189.05 and so 189, and 1.0 gives 199, the maximum.
    const size_t index = static_cast<size_t>(share * static_cast<double>(sorted.size() - 1));
    return sorted[index];
}

void SolveBoards(benchmark::State& state, DifficultLevel difficulty, int level) {
    const std::vector<Matrix> boards = FullBoards(difficulty);
    const GameStrategy strategy = GameStrategyForLevel(level);
    std::vector<double> millis;
    std::vector<double> cpuMillis;
    int decided = 0;
    int64_t nodes = 0;
    for (auto _ : state) {
        // Cleared per iteration, so the counters describe the last pass over the boards only.
        millis.clear();
        cpuMillis.clear();
        decided = 0;
        nodes = 0;
        for (const Matrix& board : boards) {
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = ThreadCpuMillis();
            // Built inside the timed span, so the solver's set-up counts towards the board's time.
            BoardSolver solver(board, strategy, kDefaultBudget);
            const SolveStatus status = solver.Run();
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - start;
            millis.push_back(took.count());
            cpuMillis.push_back(ThreadCpuMillis() - cpuStart);
            decided += status == SolveStatus::Unknown ? 0 : 1;
            nodes += solver.Nodes();
        }
    }
    state.counters["median_ms"] = Percentile(millis, 0.5);
    state.counters["p95_ms"] = Percentile(millis, 0.95);
    state.counters["max_ms"] = Percentile(millis, 1.0);
    state.counters["cpu_median_ms"] = Percentile(cpuMillis, 0.5);
    state.counters["cpu_p95_ms"] = Percentile(cpuMillis, 0.95);
    state.counters["decided_pct"] = 100.0 * decided / static_cast<double>(boards.size());
    state.counters["nodes_per_board"] = static_cast<double>(nodes) / boards.size();
}

void Register() {
    for (const DifficultLevel difficulty : {DifficultLevel::Normal, DifficultLevel::Hard}) {
        for (const int level : {1, 2, 6, 9}) {
            const std::string name = std::string("Solve/") +
                                     (difficulty == DifficultLevel::Normal ? "Normal" : "Hard") +
                                     "/level" + std::to_string(level);
            // One iteration is already a pass over all the boards, so the count is fixed at 1 and
            // not left to the library to raise.
            benchmark::RegisterBenchmark(name.c_str(), SolveBoards, difficulty, level)
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        }
    }
}

// Initializing this constant calls Register at start-up; the comma operator drops its void result
// and yields true.
const bool registered = (Register(), true);

}  // namespace
