// The board view of a game screen: what the game manager shows its decisions through.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "board/Cell.h"
#include "board/GameStrategy.h"
#include "board/Matrix.h"
#include "engine/core/Component.h"

class GameManager;
namespace engine {
class Image;
class Text;
}  // namespace engine

/// Keeps the manager's matrix (the same instance) and the level's strategy. It only reads
/// the matrix. The cards themselves are drawn by the board view's layout, which builds on
/// what is kept here.
class MapUI : public engine::Component {
  public:
    /// Takes the board, its manager and the level's strategy and shows the level and score.
    void Initialize(std::shared_ptr<Matrix> matrix, GameManager& gameManager,
                    GameStrategy gameStrategy);
    /// Exchanges the two cells' pictures on screen; cells without a card are skipped.
    void SwapCard(const Cell& cell1, const Cell& cell2);
    /// fillAmount from 0 to 1; also writes the manager's time left as "MM:SS".
    void UpdateCountDownBar(float fillAmount);
    /// Accepts the text and shows nothing.
    void UpdateGuideText(const std::string& text);
    /// An interstitial ad, the lose popup, the saved game dropped and the store flushed.
    void ShowLoseDialog();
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
