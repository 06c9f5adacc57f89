/*
 * Keeps showing and loading independent: either may come first, and the strip is drawn once both
 * have happened. Events go through the network's queue and not straight to the subscribers.
 */
#include "ads/BannerView.h"

#include "ads/BannerOverlay.h"

std::shared_ptr<BannerView> BannerView::Create(std::string adUnitId) {
    return std::shared_ptr<BannerView>(new BannerView(std::move(adUnitId)));
}

void BannerView::LoadAd(const AdRequest& request) {
    Load(request);
}

void BannerView::Show() {
    if (IsDestroyed()) {
        return;
    }
    shown = true;
    // A repeated Show keeps the overlay it has; if none could be opened earlier, it tries again.
    if (!HasOverlay()) {
        SetOverlay(BannerOverlay::Open(std::static_pointer_cast<BannerView>(shared_from_this())));
    }
}

void BannerView::Click() {
    if (Visible()) {
        RaiseLater(onOpening);
        RaiseLater(onLeavingApplication);
        RaiseLater(onClosed);
    }
}

void BannerView::Destroy() {
    shown = false;
    MarkDestroyed();
}
