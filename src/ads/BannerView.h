// The network's banner: a full-width strip at the bottom of the screen.
#pragma once

#include <memory>
#include <string>

#include "ads/NetworkAd.h"

/// Shown, it draws its strip once an ad has loaded into it. A click raises opening,
/// leaving the application and closed, as if the advertiser's page had been visited.
/// Once destroyed it loads and shows nothing any more.
class BannerView final : public NetworkAd {
  public:
    static std::shared_ptr<BannerView> Create(std::string adUnitId);

    const std::string& AdUnitId() const { return adUnitId; }
    void LoadAd(const AdRequest& request);
    /// Puts the strip on the screen (game's thread); it stays across scene loads.
    void Show();
    /// Shown and loaded: the strip is drawn.
    bool Visible() const { return shown && IsLoaded(); }
    void Click();
    /// Takes the strip off the screen for good.
    void Destroy();

  private:
    explicit BannerView(std::string adUnitId) : adUnitId(std::move(adUnitId)) {}

    std::string adUnitId;
    bool shown = false;  // game's thread only
};
