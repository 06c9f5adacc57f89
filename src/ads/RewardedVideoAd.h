// The network's rewarded video: one shared object, watched full screen for a reward.
#pragma once

#include <memory>
#include <string>

#include "ads/FullScreenAd.h"

/// The video plays for kLength seconds with a close button throughout; closing it after
/// the end raises rewarded and then closed, closing it early raises only closed. Get the
/// one object from AdNetwork::SharedRewardedVideo.
class RewardedVideoAd final : public FullScreenAd {
  public:
    static constexpr double kLength = 5.0;

    AdEvent<> onStarted;
    AdEvent<> onRewarded;

    /// Loads a video for the unit.
    void LoadAd(const AdRequest& request, const std::string& adUnitId);
    /// Plays a shown video on by `seconds` (the overlay does so each tick).
    void Play(double seconds);
    /// Seconds left of the shown video.
    double SecondsLeft() const { return secondsLeft; }
    bool Finished() const { return secondsLeft <= 0.0; }

  private:
    friend class AdNetwork;
    RewardedVideoAd() = default;
    static std::shared_ptr<RewardedVideoAd> Create();

    engine::GameObject* OpenOverlay() override;
    void OnShown() override;
    void OnClosing() override;

    double secondsLeft = kLength;  // game's thread only
};
