// The interstitial's wrapper: a full-screen ad between levels and after a lost game.
#pragma once

#include <memory>
#include <vector>

#include "ads/AdSubscription.h"
#include "ads/AdUnit.h"

class InterstitialAd;

/// Its success action runs at once when the ad is shown, not when the player closes it.
class InterstitialAdUnit final : public AdUnit {
  public:
    explicit InterstitialAdUnit(std::string adUnitId);

    void Initialize() override;
    void Destroy() override;
    void Request() override;
    bool IsLoaded() const override;

    /// The network's interstitial this unit drives.
    InterstitialAd& Ad() const { return *interstitial; }

  private:
    Media::Type Kind() const override { return Media::Type::Interstitial; }
    void ShowLoaded() override;

    std::shared_ptr<InterstitialAd> interstitial;
    // Last, so the handlers are gone before anything they use.
    std::vector<AdSubscription> subscriptions;
};
