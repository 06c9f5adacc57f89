/*
 * Draws the ad as two buttons under one root: a full-screen body that reports clicks and a close
 * button in the upper right. Both act on the ad through a weak pointer, so the picture does not
 * keep the ad alive.
 */
#include "ads/InterstitialOverlay.h"

#include "ads/AdOverlayLayout.h"
#include "engine/render/Button.h"

namespace {

constexpr engine::Color kBackground{0.1f, 0.12f, 0.2f, 0.96f};
constexpr engine::Color kCloseColor{0.35f, 0.35f, 0.4f, 1.0f};

}  // namespace

engine::GameObject* InterstitialOverlay::Open(std::weak_ptr<InterstitialAd> ad) {
    engine::GameObject* root = AdOverlayLayout::CreateRoot("Interstitial ad");
    // The show goes on without a picture: the ad still counts as showing and raises its opening
    // event.
    if (!root) {
        return nullptr;
    }
    engine::GameObject& body =
        AdOverlayLayout::AddButton(*root, "ad", {0.0f, 0.0f}, {1.0f, 1.0f}, kBackground, "",
                                   Calling(ad, &InterstitialAd::Click))
            .Object();
    // Positions are fractions of the screen counted from the bottom: at a height of 1000, the
    // title spans 500 to 600 and the hint 400 to 480.
    AdOverlayLayout::AddLabel(body, "title", {0.1f, 0.5f}, {0.9f, 0.6f}, "Test advertisement", 44);
    AdOverlayLayout::AddLabel(body, "hint", {0.1f, 0.4f}, {0.9f, 0.48f}, "Tap to visit", 28);
    // Named for scripts, which must close the ad before they reach the game below.
    AdOverlayLayout::AddButton(*root, "close", {0.72f, 0.92f}, {0.97f, 0.98f}, kCloseColor, "Close",
                               Calling(ad, &InterstitialAd::Close))
        .SetTraceName("InterstitialAd.Close");
    root->AddComponent<InterstitialOverlay>(std::move(ad));
    return root;
}
