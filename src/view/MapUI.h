// The board view of a game screen: what the game manager shows its decisions through.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "board/Cell.h"
#include "board/GameStrategy.h"
#include "board/Matrix.h"
#include "engine/core/Component.h"
#include "game/IBoardView.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// Keeps the manager's matrix (the same instance, only read) and the level's strategy, and
/// shows the level, the score and the countdown. It draws no cards.
class MapUI : public engine::Component, public IBoardView {
  public:
    /// Takes the board, its manager and the level's strategy and shows the level and score.
    void Initialize(std::shared_ptr<Matrix> matrix, GameManager& gameManager,
                    GameStrategy gameStrategy) override;
    /// Does nothing: without card pictures there is nothing to exchange.
    void SwapCard(const Cell& cell1, const Cell& cell2) override;
    /// fillAmount from 0 to 1; also writes the manager's time left as "MM:SS".
    void UpdateCountDownBar(float fillAmount) override;
    /// Accepts the text and shows nothing.
    void UpdateGuideText(const std::string& text) override;
    /// An interstitial ad, the saved game dropped and the store flushed.
    void ShowLoseDialog() override;
    /// ScoreText = "Score: " and the manager's score.
    void UpdateScoreTxt();

    // Settings, wired in the scene; any of them may be missing.
    engine::Text* LevelText = nullptr;
    engine::Text* ScoreText = nullptr;
    engine::Image* countDownBar = nullptr;
    engine::Text* countdownText = nullptr;

    std::shared_ptr<Matrix> matrix;  // the manager's, read only
    GameManager* gameManager = nullptr;
    GameStrategy gameStrategy = GameStrategy::Normal;
    int rowNum = 0;
    int colNum = 0;

    /// Called at the end of every Initialize, once the new board is shown. For observers
    /// outside the game (the simulation reports boards through it); empty by default.
    std::function<void()> onInitialized;

  protected:
    /// Finds countdownText on the bar's object or below it, unless it was wired.
    void Awake() override;
};
