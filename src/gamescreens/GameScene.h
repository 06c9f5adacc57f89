// The screen of a game: hands the loader's options to its manager and serves the pause,
// resume and exit buttons, the back key and the window's loss of focus.
#pragma once

#include "flow/GeneralOptions.h"
#include "screens/BaseScene.h"

class GameManager;

namespace engine {
class GameObject;
}

/// Carried by the object named like its scene. Pausing goes through the current game
/// manager, which is this screen's `gameManager`, so that it is traced. Its own pause dialog is a
/// plain dialog of the scene (not a frame); the back key opens it, its resume button closes it.
class GameScene : public BaseScene {
  public:
    GameScene();

    /// Waits one tick, then starts the game: Initialize(options, this) of gameManager.
    engine::Routine Initialize(GeneralOptions options) override;
    /// The pause popup, then the banner.
    void OnPauseClick();
    /// Click, unpause, and close `dialog` (the pause dialog).
    void OnResumeClick(engine::GameObject& dialog);
    /// Saves, then loads the home screen directly, without the loader.
    void OnExitClick();

    // Settings, wired in the scene; borrowed from it.
    GameManager* gameManager = nullptr;
    engine::GameObject* pause = nullptr;

    static constexpr const char* kHomeScene = "Home";

  protected:
    /// The back key going down pauses the game and shows the pause dialog; while the game
    /// is not paused, H, S, T and P act as the hint, shuffle, extra time and pause buttons
    /// and Ctrl+Z calls OnUndoKey.
    void Update() override;
    /// Ctrl+Z on the game screen; nothing here, a screen with an undo overrides it.
    virtual void OnUndoKey() {}
    /// In the timed modes, losing the focus while the player may pick cards opens the pause
    /// popup, as the pause button does, and saves the game as an application pause does, so
    /// that the clock does not run out unseen. Regaining it leaves the game paused.
    void OnApplicationFocus(bool focused) override;

  private:
    void HandleShortcuts();
};
