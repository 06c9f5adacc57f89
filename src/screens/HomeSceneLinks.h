// The store page and the share sheet as the home screen uses them.
#pragma once

namespace engine {
class GameObject;
}  // namespace engine

/// Both live in the popups layer above the screens; the scene that builds the home screen
/// hands it an implementation.
class HomeSceneLinks {
  public:
    /// Opens the game's store page with the platform's URL opener.
    virtual void OpenStorePage() = 0;
    /// Shares the store page as the pause popup does; a toast under `toastParent` says so.
    virtual void ShareStorePage(engine::GameObject& toastParent) = 0;

  protected:
    ~HomeSceneLinks() = default;
};
