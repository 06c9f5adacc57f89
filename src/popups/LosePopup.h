// The popup of a lost game: home or a new game.
#pragma once

#include "frames/MonoFrame.h"

class LosePopup : public MonoFrame {
  public:
    /// Loads the home screen; the scene change removes the popup.
    void GoHome();
    /// Restarts, then closes.
    void ResetGame();
};
