/*
 * Builds the full-screen picture of a rewarded video and drives its countdown. Open lays out the
 * background, labels and close button under one root, then attaches the overlay component. From
 * then on Refresh advances the video by the frame's time and rewrites the label.
 */
#include "ads/RewardedVideoOverlay.h"

#include <cmath>
#include <string>

#include "ads/AdOverlayLayout.h"
#include "engine/core/Time.h"
#include "engine/render/Button.h"
#include "engine/render/Text.h"

namespace {

constexpr engine::Color kBackground{0.08f, 0.08f, 0.1f, 0.97f};
constexpr engine::Color kCloseColor{0.35f, 0.35f, 0.4f, 1.0f};

std::string CountdownText(const RewardedVideoAd& video) {
    if (video.Finished()) {
        return "Reward earned - close the video";
    }
    // Rounded up, so 4.2 s left reads 5 and 0.1 still reads 1; at 0 the text above takes over.
    return "Reward in " + std::to_string(static_cast<int>(std::ceil(video.SecondsLeft()))) + " s";
}

}  // namespace

engine::GameObject* RewardedVideoOverlay::Open(std::weak_ptr<RewardedVideoAd> video) {
    engine::GameObject* root = AdOverlayLayout::CreateRoot("Rewarded video ad");
    if (!root) {
        return nullptr;
    }
    // The whole screen takes the clicks, so nothing of the game below can be pressed.
    engine::GameObject& body =
        AdOverlayLayout::AddButton(*root, "video", {0.0f, 0.0f}, {1.0f, 1.0f}, kBackground, "", [] {
        }).Object();
    AdOverlayLayout::AddLabel(body, "title", {0.1f, 0.55f}, {0.9f, 0.65f}, "Test video", 44);
    engine::Text& countdown =
        AdOverlayLayout::AddLabel(body, "countdown", {0.1f, 0.42f}, {0.9f, 0.5f}, "", 32);
    // Named for scripts, which must close the video before they reach the game below.
    AdOverlayLayout::AddButton(*root, "close", {0.72f, 0.92f}, {0.97f, 0.98f}, kCloseColor, "Close",
                               Calling(video, &RewardedVideoAd::Close))
        .SetTraceName("RewardedVideoAd.Close");
    // Fills the label before the first Refresh; if the video is already gone it stays empty.
    if (const std::shared_ptr<RewardedVideoAd> shown = video.lock()) {
        countdown.SetText(CountdownText(*shown));
    }
    // Comes last because it moves from video, which the close button and the lock above still
    // need.
    root->AddComponent<RewardedVideoOverlay>(std::move(video), countdown);
    return root;
}

void RewardedVideoOverlay::Refresh(RewardedVideoAd& shown) {
    // Play goes first, so the label shows the time left after this tick.
    shown.Play(engine::Time::DeltaTime());
    countdown->SetText(CountdownText(shown));
}
