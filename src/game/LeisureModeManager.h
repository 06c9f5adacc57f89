// The untimed mode: no clock, every 8000 points earn a free shuffle, and pairs can be taken
// back.
#pragma once

#include "game/GameManager.h"
#include "game/PairHistory.h"

/// A stuck board costs a shuffle; without one the game is lost.
class LeisureModeManager : public GameManager {
  public:
    void Initialize(const GeneralOptions& options, GameScene* gameScene) override;
    /// A new board; the clock is not used. The pairs of the last board cannot be taken back.
    void NewGame() override;
    /// Scores the pair and moves the bar towards the next free shuffle; the game as it was
    /// before goes into the history.
    void DoPair(const Cell& cell1, const Cell& cell2) override;
    void CheckGameState() override;
    /// A reshuffled board starts a new history.
    void ResetMap() override;

    /// Whether Undo would take a pair back: one was made on this board, and the player may
    /// pick cards (not paused, no removal or reshuffle playing).
    bool CanUndo() const;
    /// Takes back the newest pair of the history: the board, the score, the pairs left, the
    /// counts and the bar as they were before it, and the view shows the board again. Not
    /// saved at once (a save costs several undos): the next pair, pause, quit or leaving the
    /// screen saves it. False, with nothing changed, when CanUndo is false.
    bool Undo();

    /// Points collected towards the next free shuffle; not saved.
    int balancePoint = 0;

  private:
    PairHistory::Before Current() const;
    void ShowBalance() const;

    PairHistory history;
};
