// Carries the rewarded video's success from the ad network's thread to the game's thread.
#pragma once

#include "ads/PendingRoutine.h"
#include "engine/core/Component.h"

/// At creation it initialises the theme list, becomes the one Instance (a second
/// dispatcher destroys its own object) and survives scene loads. Each tick it starts the
/// routine waiting in pendingRoutine, if any, on its own object.
class MainThreadDispatcher : public engine::Component {
  public:
    MainThreadDispatcher() { SetUpdates(true); }

    /// The one dispatcher; null while there is none.
    static MainThreadDispatcher* Instance;
    static PendingRoutine pendingRoutine;

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};
