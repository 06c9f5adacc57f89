/*
 * Builds a root object with one button as the strip, and switches that button on and off as the
 * view's visibility changes. Taps go to BannerView::Click, which raises the events.
 */
#include "ads/BannerOverlay.h"

#include "ads/AdOverlayLayout.h"
#include "engine/render/Button.h"

namespace {

constexpr engine::Color kStripColor{0.12f, 0.45f, 0.4f, 1.0f};
constexpr float kStripHeight = 0.08f;  // of the screen's height

}  // namespace

engine::GameObject* BannerOverlay::Open(std::weak_ptr<BannerView> view) {
    engine::GameObject* root = AdOverlayLayout::CreateRoot("Banner ad");
    if (!root) {
        return nullptr;
    }
    engine::GameObject& strip =
        AdOverlayLayout::AddButton(*root, "strip", {0.0f, 0.0f}, {1.0f, kStripHeight}, kStripColor,
                                   "Test ad - tap to visit", Calling(view, &BannerView::Click))
            .Object();
    // Starts hidden, because the view may be shown before its ad has arrived; Refresh turns it on.
    strip.SetActive(false);
    // The pointer is moved only here, since the button's action above still needed it.
    root->AddComponent<BannerOverlay>(std::move(view), strip);
    return root;
}

void BannerOverlay::Refresh(BannerView& shown) {
    strip->SetActive(shown.Visible());
}
