// What a test that used the ads leaves behind for the next one: nothing.
#pragma once

#include "ads/AdNetwork.h"
#include "ads/MainThreadDispatcher.h"
#include "ads/Media.h"

/// Stops the network's thread and forgets every unit and hand-over the facade holds.
inline void ForgetAds(AdNetwork& network) {
    network.Shutdown();
    network.HoldTasks(false);
    Media::bannerUnit = nullptr;
    Media::interstitialUnit = nullptr;
    Media::rewardedUnit = nullptr;
    Media::units.clear();
    MainThreadDispatcher::pendingRoutine.Take();
}
