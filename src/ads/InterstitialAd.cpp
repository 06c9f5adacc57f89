/*
 * Fills in the full-screen ad's overlay and adds the click event, leaving show and close to the
 * base.
 */
#include "ads/InterstitialAd.h"

#include "ads/InterstitialOverlay.h"

std::shared_ptr<InterstitialAd> InterstitialAd::Create(std::string adUnitId) {
    return std::shared_ptr<InterstitialAd>(new InterstitialAd(std::move(adUnitId)));
}

void InterstitialAd::LoadAd(const AdRequest& request) {
    Load(request);
}

void InterstitialAd::Click() {
    if (IsShowing()) {
        RaiseLater(onLeavingApplication);
    }
}

void InterstitialAd::Destroy() {
    // Dismiss clears the showing flag, so a later Close or Click returns without raising an event.
    Dismiss();
    MarkDestroyed();
}

engine::GameObject* InterstitialAd::OpenOverlay() {
    return InterstitialOverlay::Open(std::static_pointer_cast<InterstitialAd>(shared_from_this()));
}
