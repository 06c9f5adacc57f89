// One entry of the theme chooser: the theme's picture and name, and a lock while locked.
#pragma once

#include "chooser/IPopupHost.h"
#include "chooser/Item.h"
#include "engine/core/Cloneable.h"

class Theme;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

/// A click chooses an unlocked theme and applies it to the board; a locked one is offered
/// for a watched rewarded video.
class ThemeItem : public engine::Cloneable<ThemeItem, Item> {
  public:
    /// `data` must hold a Theme*.
    void UpdateUI(const std::any& data) override;
    /// Makes the theme the current one.
    void OnSelected();
    /// Unlocks the theme for good.
    void Unlock();
    /// Bound to the entry's button.
    void OnClick();

    // Settings: the entry's parts, direct children of its object. A copy of the entry finds
    // its own parts of the same names.
    engine::GameObject* lockIcon = nullptr;
    engine::Image* avatar = nullptr;
    engine::Text* title = nullptr;
    /// The screen's popup host; borrowed, it outlives the entries.
    IPopupHost* popups = nullptr;

    /// The theme shown, set by UpdateUI; it belongs to ThemeResource.
    Theme* theme = nullptr;

  protected:
    void Awake() override;

  private:
    /// The yes/no popup offering the video that unlocks and applies the theme.
    void AskForVideo();
};
