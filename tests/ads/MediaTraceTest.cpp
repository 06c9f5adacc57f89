// The "ad" trace event: what each unit shows, destroys and pays, as it happens.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "ads/Media.h"
#include "ads/RewardedVideoAd.h"
#include "engine/trace/Trace.h"

namespace {

class MediaTraceTest : public AdsFixture {
  protected:
    MediaTraceTest() {
        std::string error;
        EXPECT_TRUE(engine::Trace::Open(folder.Path() / "trace.jsonl", error)) << error;
    }
    ~MediaTraceTest() override { engine::Trace::Close(); }

    /// The traced ad events as "type action", in order.
    std::vector<std::string> AdLines() {
        engine::Trace::Close();
        std::vector<std::string> lines;
        std::istringstream trace(folder.Read("trace.jsonl"));
        for (std::string line; std::getline(trace, line);) {
            const nlohmann::json event = nlohmann::json::parse(line);
            if (event.at("event") == "ad") {
                lines.push_back(event.at("type").get<std::string>() + " " +
                                event.at("action").get<std::string>());
            }
        }
        return lines;
    }

    void PlayVideo(double seconds) {
        Media::Show(Media::Type::Rewarded, [] {});
        RewardedVideoAd& video = *network.SharedRewardedVideo();
        video.Play(seconds);
        video.Close();
        Settle();
        driver.RunFrames(2);
    }
};

TEST_F(MediaTraceTest, EachShowDestroyAndRewardIsTracedOnlyWhenItHappens) {
    AddDispatcher();
    InitializeMedia();
    Media::Show(Media::Type::Banner);
    Media::Destroy(Media::Type::Banner);
    Media::Show(Media::Type::Interstitial);
    // Not loaded again until the shown one is closed: nothing is shown.
    Media::Show(Media::Type::Interstitial);
    Media::Destroy(Media::Type::Interstitial);
    PlayVideo(RewardedVideoAd::kLength);
    PlayVideo(0.0);                         // closed at once: shown, never paid
    Media::Destroy(Media::Type::Rewarded);  // the shared video is never destroyed

    EXPECT_EQ(AdLines(),
              (std::vector<std::string>{"Banner show", "Banner destroy", "Interstitial show",
                                        "Interstitial destroy", "Rewarded show", "Rewarded reward",
                                        "Rewarded show"}));
}

TEST_F(MediaTraceTest, AnAdThatDidNotLoadIsNotTracedAsShown) {
    network.SetMode(AdNetworkMode::Fail);
    InitializeMedia();
    Media::Show(Media::Type::Interstitial);
    Media::Show(Media::Type::Rewarded, [] { ADD_FAILURE() << "nothing was watched"; });

    EXPECT_TRUE(AdLines().empty());
}

}  // namespace
