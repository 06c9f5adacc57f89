// A question with two answers, each running what its caller gave.
#pragma once

#include <any>
#include <functional>
#include <string>

#include "frames/MonoFrame.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

/// Pauses the current game while shown; either answer or the close button unpauses it.
class YesNoPopup : public MonoFrame {
  public:
    using Action = std::function<void()>;

    /// Shows the frame, then pauses the game.
    void Show(std::any data, bool animated) override;
    /// Stores both actions (either may be empty) and sets both labels.
    void SetContent(std::string yesText, std::string title, Action actionYes, Action actionNo);
    /// Runs actionYes, if any, then closes.
    void Yes();
    /// Runs actionNo, if any, then closes.
    void No();
    /// Closes, drops both actions, unpauses the game and destroys the banner.
    void OnCloseButtonClicked() override;

    Action actionYes;
    Action actionNo;
    // Set in the scene, borrowed from it.
    engine::Text* title = nullptr;
    engine::Text* yesText = nullptr;
    /// The callers switch exactly one of these on before opening the popup.
    engine::GameObject* imgHint = nullptr;
    engine::GameObject* imgRefresh = nullptr;
    engine::GameObject* imgItem = nullptr;

  private:
    void Answer(const Action& action);
};
