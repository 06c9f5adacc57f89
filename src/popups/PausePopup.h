// The pause popup: the deal's code; continue, restart, replay the deal, rate, share or go home.
#pragma once

#include <any>

#include "frames/MonoFrame.h"

class GameManager;

namespace engine {
class Text;
}

/// Pauses the current game while shown; its close button resumes it and drops the banner.
class PausePopup : public MonoFrame {
  public:
    /// Pauses the game, shows the frame with the game's deal code, then takes `lose` from
    /// `data`, which must hold a bool: anything else throws std::bad_any_cast after the show,
    /// leaving `lose` as it was.
    void Show(std::any data, bool animated) override;
    /// Closes the popup; after a lost game it restarts instead and stays until the scene
    /// changes.
    void Continue();
    /// Restarts, then closes.
    void ResetGame();
    /// Plays the game's deal again from its start, then closes.
    void ReplayDeal();
    /// Opens the store page.
    void OnRate();
    /// Shares the store page.
    void OnShare();
    /// Closes, unpauses the game and destroys the banner.
    void OnCloseButtonClicked() override;
    /// Saves the game through `gameManager`, then loads the home screen.
    void Home();

    bool lose = false;
    /// Set in the scene: the screen's manager, for Home's save and the deal. Borrowed.
    GameManager* gameManager = nullptr;
    /// Set in the scene: the label that reads "Deal XXXX-XXXX". Borrowed.
    engine::Text* dealLabel = nullptr;
};
