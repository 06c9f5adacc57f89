/*
 * Keeps one board and its solver between calls, so a search can stop in the middle of a board and
 * go on in the next slice. Step feeds the solver what is left of the slice, and DrawNext replaces
 * both when a board fails.
 */
#include "game/ClearableBoardDraw.h"

#include <algorithm>

#include "board/CoreGame.h"

ClearableBoardDraw::ClearableBoardDraw(int rows, int cols, GameStrategy strategy)
    : rows(rows), cols(cols), strategy(strategy), first(CoreGame::CreateMatrix(rows, cols)) {
    current = first;
    solver = std::make_unique<BoardSolver>(*current, strategy, kBudgetPerDraw);
    draws = 1;
}

bool ClearableBoardDraw::Step(int64_t sliceNodes) {
    int64_t left = sliceNodes;
    while (!ended && left > 0) {
        const int64_t before = solver->Nodes();
        const SolveStatus status = solver->Step(left);
        const int64_t spent = solver->Nodes() - before;
        nodes += spent;
        // A board decided without a node still costs one, so a slice always ends.
        left -= std::max<int64_t>(spent, 1);
        if (status == SolveStatus::Solvable) {
            found = true;
            ended = true;
        } else if (status != SolveStatus::Searching) {
            DrawNext();
        }
    }
    // Counts calls, not boards; if the last slice ends with `found` still false, Board() falls
    // back to `first`.
    if (++slices >= kSlices) {
        ended = true;
    }
    return ended;
}

void ClearableBoardDraw::DrawNext() {
    // The matrix is replaced before the solver, which is built from it.
    current = CoreGame::CreateMatrix(rows, cols);
    solver = std::make_unique<BoardSolver>(*current, strategy, kBudgetPerDraw);
    ++draws;
}
