// An ad that covers the whole screen until the player closes it.
#pragma once

#include "ads/NetworkAd.h"

/// Showing takes the loaded ad (it must load again before the next show), draws the
/// overlay and raises opening; closing removes the overlay and raises closed. Both are the
/// game's thread's calls; the events follow on the network's.
class FullScreenAd : public NetworkAd {
  public:
    /// Does nothing unless an ad has loaded (or while one is shown).
    void Show();
    bool IsShowing() const { return showing; }
    void Close();

  protected:
    FullScreenAd() = default;

    /// Takes a shown ad off the screen without any event.
    void Dismiss();

    /// Builds the overlay for this ad; null when there is no game loop to draw in.
    virtual engine::GameObject* OpenOverlay() = 0;
    /// Extra events of a show, raised after opening.
    virtual void OnShown() {}
    /// Extra events of a close, raised before closed.
    virtual void OnClosing() {}

  private:
    bool showing = false;  // game's thread only
};
