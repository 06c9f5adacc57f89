/*
 * Counts the shared video down by the time the overlay passes in, and when it closes decides
 * whether the reward is due.
 */
#include "ads/RewardedVideoAd.h"

#include <algorithm>

#include "ads/RewardedVideoOverlay.h"

std::shared_ptr<RewardedVideoAd> RewardedVideoAd::Create() {
    return std::shared_ptr<RewardedVideoAd>(new RewardedVideoAd());
}

void RewardedVideoAd::LoadAd(const AdRequest& request, const std::string& /*adUnitId*/) {
    Load(request);
}

void RewardedVideoAd::Play(double seconds) {
    if (IsShowing()) {
        secondsLeft = std::max(0.0, secondsLeft - seconds);
    }
}

engine::GameObject* RewardedVideoAd::OpenOverlay() {
    return RewardedVideoOverlay::Open(
        std::static_pointer_cast<RewardedVideoAd>(shared_from_this()));
}

void RewardedVideoAd::OnShown() {
    RaiseLater(onStarted);
}

void RewardedVideoAd::OnClosing() {
    // Tested before the reset below: with 5 s restored, Finished() would be false and no reward
    // would be raised.
    if (Finished()) {
        RaiseLater(onRewarded);
    }
    secondsLeft = kLength;  // the next video starts from the beginning
}
