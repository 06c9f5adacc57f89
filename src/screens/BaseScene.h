// The common base of the screens: their own dialogs pop in and out by scaling.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "screens/IScene.h"

namespace engine {
class GameObject;
}

/// A screen loaded through the loader overrides Initialize. Its dialogs are plain scene
/// objects (not frames) that grow from nothing when shown and shrink away when closed.
class BaseScene : public engine::Component, public IScene {
  public:
    /// Throws std::logic_error: every screen loaded through the loader overrides it.
    engine::Routine Initialize(GeneralOptions options) override;

    /// Starts ShowDialog(dialog) on the screen's object.
    void OnShowDialog(engine::GameObject& dialog);
    /// Starts CloseDialog(dialog, none) on the screen's object.
    void OnDialogClose(engine::GameObject& dialog);

    /// Activates the dialog at scale 0 and, a tick later, starts it growing to full size
    /// over kDialogSeconds; ends without waiting for the growth. With reduced motion the
    /// dialog shows at full size at once.
    engine::Routine ShowDialog(engine::GameObject& dialog);
    /// Shrinks the dialog to scale 0 over kDialogSeconds (with reduced motion: hides it at
    /// once and waits as long), then deactivates it, then runs `callback` when one is given.
    engine::Routine CloseDialog(engine::GameObject& dialog, std::function<void()> callback);

    static constexpr double kDialogSeconds = 0.5;

  protected:
    /// The trace's "dialog" line: a dialog of this screen opened or closed.
    static void TraceDialog(const engine::GameObject& dialog, bool open);
};
