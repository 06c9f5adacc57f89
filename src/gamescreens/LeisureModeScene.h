// The screen of the Leisure mode; the mode's behaviour comes from the manager in its scene,
// and its undo button takes pairs back.
#pragma once

#include "gamescreens/GameScene.h"

class LeisureModeManager;

class LeisureModeScene : public GameScene {
  public:
    /// Takes back the newest pair of the level, with a click, when the manager can; the
    /// undo button's and the keyboard's action.
    void Undo();

    // Setting: the same manager as gameManager, as the Leisure one; borrowed from the scene.
    LeisureModeManager* leisureManager = nullptr;

  protected:
    /// Ctrl+Z: the same as the undo button.
    void OnUndoKey() override { Undo(); }
};
