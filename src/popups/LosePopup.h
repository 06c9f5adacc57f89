// The popup of a lost game: whether the board could have been cleared; home, a new game or
// the same deal again.
#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "engine/routine/Routine.h"
#include "frames/MonoFrame.h"

class BoardSolver;
class GameManager;

namespace engine {
class Text;
}

class LosePopup : public MonoFrame {
  public:
    /// Nodes the answer may search; past them it says it is not sure.
    static constexpr int64_t kAnswerBudget = 200000;

    /// Shows the frame at once and works the answer out in the background, a frame's
    /// slice of search at a time.
    void Show(std::any data, bool animated) override;
    /// Loads the home screen; the scene change removes the popup.
    void GoHome();
    /// Restarts, then closes.
    void ResetGame();
    /// Plays the lost game's deal again, then closes.
    void ReplayDeal();

    /// The words for a decided search of the lost board.
    static std::string AnswerText(const BoardSolver& solver);

    /// Set in the scene: the screen's manager, whose board the answer is about. Borrowed.
    GameManager* gameManager = nullptr;
    /// Set in the scene: the label of the answer. Borrowed.
    engine::Text* answerLabel = nullptr;

  private:
    engine::Routine Answer();
    void SetAnswer(const std::string& text);
};
