// The popup of a lost game: home, a new game or the same deal again.
#pragma once

#include "frames/MonoFrame.h"

class LosePopup : public MonoFrame {
  public:
    /// Loads the home screen; the scene change removes the popup.
    void GoHome();
    /// Restarts, then closes.
    void ResetGame();
    /// Plays the lost game's deal again, then closes.
    void ReplayDeal();
};
