// The interstitial's picture: a full-screen ad with a close button.
#pragma once

#include <memory>

#include "ads/AdOverlay.h"
#include "ads/InterstitialAd.h"

class InterstitialOverlay final : public AdOverlay<InterstitialAd> {
  public:
    /// Builds the overlay for `ad`; null when no game loop runs.
    static engine::GameObject* Open(std::weak_ptr<InterstitialAd> ad);

    using AdOverlay::AdOverlay;
};
