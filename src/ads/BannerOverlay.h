// The banner's picture: a clickable strip along the bottom of the screen.
#pragma once

#include <memory>

#include "ads/AdOverlay.h"
#include "ads/BannerView.h"

/// The strip is drawn only while its view is shown and loaded.
class BannerOverlay final : public AdOverlay<BannerView> {
  public:
    /// Builds the overlay for `view`; null when no game loop runs.
    static engine::GameObject* Open(std::weak_ptr<BannerView> view);

    BannerOverlay(std::weak_ptr<BannerView> view, engine::GameObject& strip)
        : AdOverlay(std::move(view)), strip(&strip) {}

  protected:
    void Refresh(BannerView& shown) override;

  private:
    engine::GameObject* strip;  // a child of this overlay's object, which owns it
};
