// The share sheet as the desktop offers it: the clipboard and a toast that says so.
#pragma once

#include "popups/ShareRequest.h"

namespace engine {
class GameObject;
}  // namespace engine

/// The desktop has no share sheet of apps to pick from, so the body is copied to the
/// clipboard for the player to paste wherever they like.
class ShareSheet {
  public:
    /// Copies the request's body and shows "Link copied" under `toastParent`.
    static void Share(const ShareRequest& request, engine::GameObject& toastParent);
};
