// What the game manager and its modes show their decisions through; the board view
// implements it, so the view may know the manager while the manager never knows the view.
#pragma once

#include <memory>
#include <string>

#include "board/Cell.h"
#include "board/GameStrategy.h"
#include "board/Matrix.h"

class GameManager;

class IBoardView {
  public:
    virtual ~IBoardView() = default;

    /// A new board: the view keeps the matrix (the manager's own instance, which it only
    /// reads), its manager and the level's strategy, and shows the level and the score.
    virtual void Initialize(std::shared_ptr<Matrix> matrix, GameManager& gameManager,
                            GameStrategy gameStrategy) = 0;
    /// The two cells' pictures are exchanged on screen; called by every swap of a reshuffle.
    virtual void SwapCard(const Cell& cell1, const Cell& cell2) = 0;
    /// A reshuffle ended, asked for or automatic, with `board` as its result.
    virtual void Reshuffled(const Matrix& board) = 0;
    /// A pair was taken back: every card shows `board` again, with the manager's score, and
    /// no card stays chosen.
    virtual void Restored(const Matrix& board) = 0;
    /// fillAmount from 0 to 1, for the countdown bar and its time text.
    virtual void UpdateCountDownBar(float fillAmount) = 0;
    /// The next joinable pair as text; nothing visible comes of it.
    virtual void UpdateGuideText(const std::string& text) = 0;
    /// The game is lost: an interstitial ad, the saved game dropped and the store flushed.
    virtual void ShowLoseDialog() = 0;
    /// The current theme changed: every shown card takes its picture from it at once.
    virtual void ChangeTheme() = 0;
    /// Marks the two cells as a hint does, without using one; a view without markers
    /// shows nothing.
    virtual void MarkPair(const Cell& /*a*/, const Cell& /*b*/) {}
};
