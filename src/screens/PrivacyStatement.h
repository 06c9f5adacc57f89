// The privacy statement of the home screen, shown until the player accepts it.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

/// At start-up: an accepted statement ("PrivacyStatement" = 1 in the store) hides the panel
/// and shows `obj`; a statement never answered shows the panel with `content` and hides
/// `obj`; any other stored value leaves both as the scene made them.
class PrivacyStatement : public engine::Component {
  public:
    static constexpr double kCloseDelaySeconds = 0.1;

    /// Opens `link` with the platform's URL opener.
    void OpenLink();
    /// Stores the acceptance now; hides the panel and shows `obj` kCloseDelaySeconds later.
    void Accept();

    // Settings, wired in the scene; the objects are borrowed from it, and a missing one is
    // skipped.
    engine::GameObject* popup = nullptr;
    engine::Text* contentUI = nullptr;
    std::string content;
    /// The full privacy policy's address.
    std::string link;
    /// The part of the screen hidden while the panel is shown.
    engine::GameObject* obj = nullptr;

  protected:
    void Start() override;

  private:
    engine::Routine CloseAfterDelay();
    /// Hides or shows the panel, and `obj` the other way round.
    void ShowPanel(bool shown);
};
