// The rewarded video's picture: a full-screen countdown with a close button throughout.
#pragma once

#include <memory>

#include "ads/AdOverlay.h"
#include "ads/RewardedVideoAd.h"

namespace engine {
class Text;
}

/// Plays the video on by each tick's time and shows how long is left until the reward.
class RewardedVideoOverlay final : public AdOverlay<RewardedVideoAd> {
  public:
    /// Builds the overlay for `video`; null when no game loop runs.
    static engine::GameObject* Open(std::weak_ptr<RewardedVideoAd> video);

    RewardedVideoOverlay(std::weak_ptr<RewardedVideoAd> video, engine::Text& countdown)
        : AdOverlay(std::move(video)), countdown(&countdown) {}

  protected:
    void Refresh(RewardedVideoAd& shown) override;

  private:
    engine::Text* countdown;  // on a child of this overlay's object, which owns it
};
