// The banner's wrapper: a strip at the bottom of the screen that is always ready.
#pragma once

#include <memory>
#include <vector>

#include "ads/AdRequestSlot.h"
#include "ads/AdSubscription.h"
#include "ads/AdUnit.h"

class BannerView;

/// Requesting only builds and keeps a request; showing loads the view with it and puts
/// the view on the screen. Shown again after Destroy, it first creates a new view.
class BannerAdUnit final : public AdUnit {
  public:
    explicit BannerAdUnit(std::string adUnitId);

    void Initialize() override;
    void Destroy() override;
    void Request() override;
    /// Always, so every Show reaches the view; a banner has no outcome, so Show's actions
    /// never run.
    bool IsLoaded() const override { return true; }

    /// The current view; a destroyed one until the next Show.
    const BannerView& View() const { return *bannerView; }

  private:
    Media::Type Kind() const override { return Media::Type::Banner; }
    void ShowLoaded() override;
    void CreateView();

    AdRequestSlot request;
    std::shared_ptr<BannerView> bannerView;
    // Last, so the handlers are gone before anything they use.
    std::vector<AdSubscription> subscriptions;
};
