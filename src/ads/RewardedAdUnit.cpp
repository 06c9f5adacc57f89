#include "ads/RewardedAdUnit.h"

#include "ads/AdNetwork.h"
#include "ads/MainThreadDispatcher.h"
#include "ads/RewardedVideoAd.h"

namespace {

/// The unit may be replaced by a new Initialize before the dispatcher starts this, so it
/// is reached only while its lifetime token says it exists; units live and die on the
/// game's thread, where this runs.
engine::Routine RunComplete(RewardedAdUnit* unit, std::weak_ptr<const bool> alive) {
    if (!alive.expired()) {
        AdUnit::TraceAd(Media::Type::Rewarded, "reward");
        if (unit->OnComplete) {
            unit->OnComplete();
        }
    }
    co_await engine::NextFrame{};
}

}  // namespace

RewardedAdUnit::RewardedAdUnit(std::string adUnitId) : AdUnit(std::move(adUnitId)) {
    Initialize();
}

void RewardedAdUnit::Initialize() {
    rewardBasedVideo = AdNetwork::Instance().SharedRewardedVideo();
    subscriptions.push_back(rewardBasedVideo->onRewarded.Subscribe(
        [this] { MainThreadDispatcher::pendingRoutine.Store(Complete()); }));
    subscriptions.push_back(rewardBasedVideo->onClosed.Subscribe([this] { Request(); }));
    Request();
}

void RewardedAdUnit::ShowLoaded() {
    rewardBasedVideo->Show();
}

void RewardedAdUnit::Request() {
    const AdRequest built;
    request.Store(built);
    rewardBasedVideo->LoadAd(built, AdUnitId);
}

bool RewardedAdUnit::IsLoaded() const {
    return rewardBasedVideo->IsLoaded();
}

engine::Routine RewardedAdUnit::Complete() {
    return RunComplete(this, lifetime.Watch());
}
