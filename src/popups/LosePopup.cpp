/*
 * Works out whether the lost board could have been cleared while the popup is already on screen.
 * Show puts up a waiting text and starts Answer, which runs a solver on a copy of the board, one
 * slice per frame, then replaces the text and, for a solvable board, marks the first pair of the
 * solution. The buttons leave the scene change to SceneRequests.
 */
#include "popups/LosePopup.h"

#include <memory>

#include "board/BoardSolver.h"
#include "engine/core/GameObject.h"
#include "engine/render/Text.h"
#include "engine/trace/Trace.h"
#include "game/GameManager.h"
#include "game/IBoardView.h"
#include "game/SolverSlices.h"
#include "popups/SceneRequests.h"

void LosePopup::Show(std::any data, bool animated) {
    MonoFrame::Show(data, animated);
    // Without a label, a manager or a board the popup appears with no answer. Answer and SetAnswer
    // rely on this test and use all three unchecked.
    if (answerLabel != nullptr && gameManager != nullptr && gameManager->matrix != nullptr) {
        SetAnswer("Could it be cleared? Working...");
        StartRoutine(Answer());
    }
}

void LosePopup::GoHome() {
    SceneRequests::Home();
}

void LosePopup::ResetGame() {
    SceneRequests::Restart();
    Dismiss(true);
}

void LosePopup::ReplayDeal() {
    SceneRequests::ReplayDeal();
    Dismiss(true);
}

std::string LosePopup::AnswerText(const BoardSolver& solver) {
    switch (solver.Status()) {
        case SolveStatus::Solvable: {
            const size_t pairs = solver.Pairs().size();
            // One pair needs its own wording; 12 pairs read "the 12 pairs left could all have been
            // cleared".
            const std::string left = pairs == 1 ? "the pair left could have been cleared"
                                                : "the " + std::to_string(pairs) +
                                                      " pairs left could all have been cleared";
            return "Yes: " + left + ", starting with the two cards now marked";
        }
        case SolveStatus::Unsolvable:
            return "No: this board could not be cleared without a shuffle";
        // Reached when the search ends with neither result, as when its node budget is spent.
        default:
            return "Not sure: too many ways to try";
    }
}

engine::Routine LosePopup::Answer() {
    // A copy: the board the game was lost on stays the question whatever happens next.
    auto solver = std::make_unique<BoardSolver>(
        *gameManager->matrix, gameManager->GetGameStrategy(gameManager->level), kAnswerBudget);
    // Letting a frame pass between slices keeps the game drawing during a long search. The loop
    // ends on the first status other than Searching, so AnswerText gets a finished search.
    while (solver->Step(SolverSlices::kNodesPerFrame) == SolveStatus::Searching) {
        co_await engine::NextFrame{};
    }
    SetAnswer(AnswerText(*solver));
    if (solver->Status() == SolveStatus::Solvable && gameManager->mapUI != nullptr) {
        const BoardSolver::Pair& first = solver->Pairs().front();
        gameManager->mapUI->MarkPair(first.a, first.b);
    }
}

void LosePopup::SetAnswer(const std::string& text) {
    answerLabel->SetText(text);
    engine::Trace::Emit("label", {{"name", answerLabel->Object().Name()}, {"text", text}});
}
