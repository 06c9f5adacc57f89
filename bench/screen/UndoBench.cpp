// Taking back one pair of a Hard Leisure game: the manager's part alone, and with the board
// view redrawing every card of the screen.
#include <benchmark/benchmark.h>

#include "PlayingScreen.h"
#include "board/BaseUtil.h"
#include "board/Cell.h"
#include "game/LeisureModeManager.h"

namespace {

/// Joins the board's next pair as the view hands it to the manager, removal skipped.
void PlayNextPair(GameManager& manager) {
    const auto [keyId, valueId] = *manager.currentPairCellIds.First();
    manager.StateMachineChange(GameState::Matching, nullptr);
    manager.DoPair(BaseUtil::GetCellById(keyId, 0, manager.col),
                   BaseUtil::GetCellById(valueId, 0, manager.col));
    manager.CheckGameState();
    manager.StateMachineChange(GameState::EnterLevel, nullptr);
}

/// Each measured undo takes back a pair made, unmeasured, just before it.
void MeasureUndo(benchmark::State& state, LeisureModeManager& manager) {
    for (auto _ : state) {
        state.PauseTiming();
        PlayNextPair(manager);
        state.ResumeTiming();
        if (!manager.Undo()) {
            state.SkipWithError("the pair could not be taken back");
            return;
        }
    }
}

void BM_UndoOfAPair(benchmark::State& state) {
    PlayingScreen screen("LeisureModeScene");
    screen.RunUntilPlaying();
    auto& manager = static_cast<LeisureModeManager&>(screen.Manager());
    // The manager alone: no view to redraw.
    IBoardView* view = manager.mapUI;
    manager.mapUI = nullptr;
    MeasureUndo(state, manager);
    manager.mapUI = view;
}
BENCHMARK(BM_UndoOfAPair)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void BM_UndoOfAPairRedrawn(benchmark::State& state) {
    PlayingScreen screen("LeisureModeScene");
    screen.RunUntilPlaying();
    MeasureUndo(state, static_cast<LeisureModeManager&>(screen.Manager()));
}
BENCHMARK(BM_UndoOfAPairRedrawn)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace
