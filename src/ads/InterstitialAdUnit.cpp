/*
 * Drives one interstitial object in a cycle: load, show, close, load again. The ad's events feed
 * the log, and the closed event also starts the next load.
 */
#include "ads/InterstitialAdUnit.h"

#include "ads/InterstitialAd.h"
#include "engine/log/Log.h"

InterstitialAdUnit::InterstitialAdUnit(std::string adUnitId) : AdUnit(std::move(adUnitId)) {
    Initialize();
}

void InterstitialAdUnit::Initialize() {
    interstitial = InterstitialAd::Create(AdUnitId);
    subscriptions.push_back(interstitial->onLoaded.Subscribe(
        [] { engine::Log::Info("HandleAdLoaded event received"); }));
    subscriptions.push_back(interstitial->onFailedToLoad.Subscribe([](const std::string& message) {
        engine::Log::Info("HandleFailedToReceiveAd event received with message: " + message);
    }));
    subscriptions.push_back(LogOn(interstitial->onOpening, kAdOpened));
    // Showing has used up the ad, so without this request IsLoaded would stay false after the
    // first show.
    subscriptions.push_back(interstitial->onClosed.Subscribe([this] { Request(); }));
    subscriptions.push_back(LogOn(interstitial->onLeavingApplication, kAdLeavingApplication));
    // Comes after the subscriptions, so that the handlers are in place when the network answers.
    Request();
}

void InterstitialAdUnit::ShowLoaded() {
    interstitial->Show();
    if (OnComplete) {
        OnComplete();
    }
}

void InterstitialAdUnit::Destroy() {
    TraceAd(Media::Type::Interstitial, "destroy");
    // The unit keeps the destroyed object, whose IsLoaded stays false, so a later Show runs
    // OnFail.
    interstitial->Destroy();
}

void InterstitialAdUnit::Request() {
    interstitial->LoadAd(AdRequest{});
}

bool InterstitialAdUnit::IsLoaded() const {
    return interstitial->IsLoaded();
}
