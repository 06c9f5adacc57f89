// What every ad object of the simulated network shares: loading and the common events.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "ads/AdEvent.h"
#include "ads/AdRequest.h"
#include "engine/core/ObjectHandle.h"

namespace engine {
class GameObject;
}

/// Held by shared pointers: queued network tasks keep the object alive until they ran.
/// Loads may be asked for from any thread; every event is raised on the network's thread.
/// Showing, closing and clicking belong to the game's thread.
class NetworkAd : public std::enable_shared_from_this<NetworkAd> {
  public:
    virtual ~NetworkAd() = default;
    NetworkAd(const NetworkAd&) = delete;
    NetworkAd& operator=(const NetworkAd&) = delete;

    AdEvent<> onLoaded;
    AdEvent<std::string> onFailedToLoad;  // with the network's message
    AdEvent<> onOpening;
    AdEvent<> onClosed;
    AdEvent<> onLeavingApplication;

    /// An ad has arrived and has not been shown since.
    bool IsLoaded() const { return loaded; }
    /// Destroyed objects load, show and raise nothing any more.
    bool IsDestroyed() const { return destroyed; }

  protected:
    NetworkAd() = default;

    /// Asks for an ad: after the network's latency it arrives (onLoaded) or, in Fail mode,
    /// is refused (onFailedToLoad). Nothing happens in Off mode or once destroyed.
    void Load(const AdRequest& request);
    /// Takes the loaded ad for showing; false when there was none.
    bool TakeLoaded() { return loaded.exchange(false); }
    /// Ends the object's use: it drops its ad and its overlay (game's thread).
    void MarkDestroyed();
    /// Raises `event`, one of this object's own, on the network's thread after what was
    /// posted before.
    void RaiseLater(AdEvent<>& event);

    /// The overlay that draws the ad, if any; game's thread only.
    void SetOverlay(engine::GameObject* root);
    bool HasOverlay() const { return overlay.Get() != nullptr; }
    void CloseOverlay();

  private:
    void Answer();

    std::atomic<bool> loaded{false};
    std::atomic<bool> destroyed{false};
    engine::ObjectHandle<engine::GameObject> overlay;  // game's thread only
};
