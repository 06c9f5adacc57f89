// The network's interstitial: a full-screen ad with a close button.
#pragma once

#include <memory>
#include <string>

#include "ads/FullScreenAd.h"

/// A click on the ad itself raises leaving the application; the ad stays until closed.
/// Once destroyed it loads and shows nothing any more.
class InterstitialAd final : public FullScreenAd {
  public:
    static std::shared_ptr<InterstitialAd> Create(std::string adUnitId);

    const std::string& AdUnitId() const { return adUnitId; }
    void LoadAd(const AdRequest& request);
    void Click();
    /// Takes a shown ad off the screen without a closed event, and ends the object's use.
    void Destroy();

  private:
    explicit InterstitialAd(std::string adUnitId) : adUnitId(std::move(adUnitId)) {}
    engine::GameObject* OpenOverlay() override;

    std::string adUnitId;
};
