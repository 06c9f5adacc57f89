/*
 * Separates asking for a banner from loading it: Request fills the slot, and only ShowLoaded
 * passes the slot's request to the view. A click ends in the view's closed event, which puts a
 * fresh request in the slot for the next show.
 */
#include "ads/BannerAdUnit.h"

#include "ads/BannerView.h"

BannerAdUnit::BannerAdUnit(std::string adUnitId) : AdUnit(std::move(adUnitId)) {
    Initialize();
}

void BannerAdUnit::Initialize() {
    CreateView();
    Request();
}

void BannerAdUnit::CreateView() {
    subscriptions.clear();
    bannerView = BannerView::Create(AdUnitId);
    subscriptions.push_back(LogOn(bannerView->onOpening, kAdOpened));
    subscriptions.push_back(bannerView->onClosed.Subscribe([this] { Request(); }));
    subscriptions.push_back(LogOn(bannerView->onLeavingApplication, kAdLeavingApplication));
}

void BannerAdUnit::ShowLoaded() {
    // A destroyed view ignores both LoadAd and Show, so its replacement must exist first.
    if (bannerView->IsDestroyed()) {
        CreateView();
    }
    // The answer comes after the network's latency, so the strip may appear some time after Show
    // has returned.
    bannerView->LoadAd(request.Last());
    bannerView->Show();
}

void BannerAdUnit::Destroy() {
    TraceAd(Media::Type::Banner, "destroy");
    bannerView->Destroy();
}

void BannerAdUnit::Request() {
    request.Store(AdRequest{});
}
