// The rewarded video's wrapper: a video the player watches for a hint, a shuffle or a theme.
#pragma once

#include <memory>
#include <vector>

#include "ads/AdRequestSlot.h"
#include "ads/AdSubscription.h"
#include "ads/AdUnit.h"
#include "engine/core/Lifetime.h"
#include "engine/routine/Routine.h"

class RewardedVideoAd;

/// Every rewarded unit drives the network's one shared video. The reward arrives on the
/// network's thread; the unit hands a completion routine to MainThreadDispatcher, which
/// runs OnComplete on the game's thread on its next tick. A video closed early grants
/// nothing.
class RewardedAdUnit final : public AdUnit {
  public:
    explicit RewardedAdUnit(std::string adUnitId);

    void Initialize() override;
    /// The shared video is never destroyed.
    void Destroy() override {}
    void Request() override;
    bool IsLoaded() const override;

    /// Runs OnComplete (if set, and if this unit still exists then), waits one tick, ends.
    /// OnComplete and OnFail are used on the game's thread only.
    engine::Routine Complete();

  private:
    Media::Type Kind() const override { return Media::Type::Rewarded; }
    /// The outcome arrives later, by the video's events.
    void ShowLoaded() override;

    std::shared_ptr<RewardedVideoAd> rewardBasedVideo;
    AdRequestSlot request;
    engine::Lifetime lifetime;  // lets a waiting completion routine see the unit is gone
    // Last, so the handlers are gone before anything they use.
    std::vector<AdSubscription> subscriptions;
};
