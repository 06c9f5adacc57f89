// The advertisement facade over the simulated network: what each Show runs, and when.
#include "ads/Media.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "AdsFixture.h"
#include "ads/BannerAdUnit.h"
#include "ads/BannerView.h"
#include "ads/InterstitialAd.h"
#include "ads/InterstitialAdUnit.h"
#include "ads/RewardedVideoAd.h"

namespace {

constexpr Media::Type kTypes[] = {Media::Type::Banner, Media::Type::Interstitial,
                                  Media::Type::Rewarded};

class MediaTest : public AdsFixture {
  protected:
    /// The wrappers' event lines, in order.
    std::vector<std::string> HandlerLines() const {
        // Searching backwards from position 0 can match only at the start of the text, so this
        // keeps the lines that begin with "Handle" and skips the rest of the log.
        std::vector<std::string> lines;
        for (const engine::LogEntry& entry : capture.Entries()) {
            if (entry.text.rfind("Handle", 0) == 0) {
                lines.push_back(entry.text);
            }
        }
        return lines;
    }

    // The network shares one video, so this stays the same object when Initialize replaces the
    // rewarded unit.
    RewardedVideoAd& Video() { return *network.SharedRewardedVideo(); }

    /// Shows the rewarded video, watches it for `seconds` and closes it.
    void WatchVideo(double seconds, Media::Action onComplete) {
        Media::Show(Media::Type::Rewarded, std::move(onComplete),
                    [] { ADD_FAILURE() << "the video had loaded"; });
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(Video().IsShowing());
        Video().Play(seconds);
        Video().Close();
        // No frame is run here. A reward that was earned is still waiting when the helper returns,
        // and the caller decides with RunFrames when it is paid.
        Settle();
    }

    engine::World& world = loop.GetWorld();
};

TEST_F(MediaTest, BeforeInitializeEveryCallDoesNothing) {
    int ran = 0;
    // Both actions raise the same counter, so zero at the end means that neither completion nor
    // failure was reported for any type.
    for (const Media::Type type : kTypes) {
        Media::Show(
            type, [&ran] { ++ran; }, [&ran] { ++ran; });
        Media::Destroy(type);
    }
    Media::RequestAll();

    EXPECT_EQ(ran, 0);
    EXPECT_FALSE(Media::BannerLoaded() || Media::InterstitialLoaded() || Media::RewardedLoaded());
    EXPECT_FALSE(network.Running());
}

TEST(MediaIdentifiers, AreEmptyOffThePhonesThoughTheAndroidOnesAreSet) {
    // The empty identifiers hold for this platform only, so a run on a phone stops here instead of
    // failing on each one.
    ASSERT_EQ(engine::Application::GetPlatform(), engine::Platform::Other);
    for (const std::string& id : {Media::AppId(), Media::BannerAdUnitId(),
                                  Media::InterstitialAdUnitId(), Media::RewardedAdUnitId()}) {
        EXPECT_EQ(id, "");
    }
    for (const std::string* id :
         {&Media::AndroidAppId, &Media::BannerAndroidAdUnitId, &Media::InterstitialAndroidAdUnitId,
          &Media::RewardedAndroidAdUnitId}) {
        EXPECT_FALSE(id->empty());
    }
}

TEST_F(MediaTest, ShownInterstitialCompletesInsideShowAndReloadsOnlyWhenClosed) {
    InitializeMedia();
    ASSERT_TRUE(Media::InterstitialLoaded());
    int completed = 0;
    int failed = 0;
    Media::Show(
        Media::Type::Interstitial, [&] { ++completed; }, [&] { ++failed; });

    EXPECT_EQ(completed, 1);  // before the player has even seen it
    EXPECT_EQ(failed, 0);
    InterstitialAd& ad = Media::interstitialUnit->Ad();
    EXPECT_TRUE(ad.IsShowing());
    Settle();
    // A shown ad no longer counts as loaded, and waiting does not change that: the next load is
    // asked for by the close.
    EXPECT_FALSE(Media::InterstitialLoaded());

    ad.Close();
    Settle();
    EXPECT_TRUE(Media::InterstitialLoaded());
    EXPECT_EQ(completed, 1);
    // One load from Initialize, one opening and one load after the close. A reload at the time of
    // showing would add or move a line.
    EXPECT_EQ(HandlerLines(), (std::vector<std::string>{"HandleAdLoaded event received",
                                                        "HandleAdOpened event received",
                                                        "HandleAdLoaded event received"}));
}

// One value is tried on either side of the enumeration. Show must run neither action, and Destroy
// must leave the loaded units as they are.
TEST_F(MediaTest, ATypeOutsideTheEnumerationDoesNothing) {
    InitializeMedia();
    int ran = 0;
    Media::Show(
        static_cast<Media::Type>(3), [&ran] { ++ran; }, [&ran] { ++ran; });
    Media::Destroy(static_cast<Media::Type>(-1));

    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(Media::InterstitialLoaded() && Media::RewardedLoaded());
}

TEST_F(MediaTest, WatchedVideoPaysOnceOnTheGameThreadFromTheNextTick) {
    AddDispatcher();
    InitializeMedia();
    ASSERT_TRUE(Media::RewardedLoaded());
    int completed = 0;
    // A default id equals that of no running thread, so the comparison below cannot pass unless
    // the action has set it.
    std::thread::id completedOn;
    WatchVideo(RewardedVideoAd::kLength, [&] {
        ++completed;
        completedOn = std::this_thread::get_id();
    });

    EXPECT_EQ(completed, 0);  // the reward has arrived, but only on the network's thread
    driver.RunFrames(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(completedOn, std::this_thread::get_id());
    // Further frames show that the reward is used up by its first tick and not paid again.
    driver.RunFrames(5);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(Media::RewardedLoaded());  // the close loaded the next video
}

// How long the video plays before it is closed, and whether that earns the reward.
struct WatchCase {
    double seconds;
    bool rewarded;
};

class VideoWatchTest : public MediaTest, public ::testing::WithParamInterface<WatchCase> {};

TEST_P(VideoWatchTest, PaysOnlyForTheWholeVideoAndLoadsTheNextEitherWay) {
    AddDispatcher();
    InitializeMedia();
    int completed = 0;
    WatchVideo(GetParam().seconds, [&] { ++completed; });
    driver.RunFrames(2);

    EXPECT_EQ(completed, GetParam().rewarded ? 1 : 0);
    EXPECT_TRUE(Media::RewardedLoaded());
}

// The limit itself counts as watched: kLength pays, 0.1 s less does not. Playing 3 s past the end
// still pays once, not twice.
INSTANTIATE_TEST_SUITE_P(Seconds, VideoWatchTest,
                         ::testing::Values(WatchCase{0.0, false},
                                           WatchCase{RewardedVideoAd::kLength - 0.1, false},
                                           WatchCase{RewardedVideoAd::kLength, true},
                                           WatchCase{RewardedVideoAd::kLength + 3.0, true}));

// The reward is already waiting for a tick when Initialize replaces the unit, so the action has to
// be dropped between the hand-over and the frame that would have run it.
TEST_F(MediaTest, ARewardForAUnitReplacedBeforeTheTickRunsNothing) {
    AddDispatcher();
    InitializeMedia();
    int completed = 0;
    WatchVideo(RewardedVideoAd::kLength, [&] { ++completed; });
    Media::Initialize();  // the unit that was shown goes
    Settle();
    driver.RunFrames(2);

    EXPECT_EQ(completed, 0);
}

TEST_F(MediaTest, EachInitializeLeavesOnlyTheNewestRewardedUnitListening) {
    AddDispatcher();
    for (int i = 0; i < 3; ++i) {
        InitializeMedia();
    }
    // Every Initialize makes a unit that listens to the one shared video. If replaced units kept
    // their handlers, three rounds would leave 3 here instead of 1.
    EXPECT_EQ(Video().onRewarded.HandlerCount(), 1u);
    EXPECT_EQ(Video().onClosed.HandlerCount(), 1u);

    int completed = 0;
    WatchVideo(RewardedVideoAd::kLength, [&] { ++completed; });
    driver.RunFrames(2);
    EXPECT_EQ(completed, 1);
}

TEST_F(MediaTest, RequestAllLoadsOnlyTheUnitsThatAreNotLoaded) {
    // Refused loads leave both units empty, which gives RequestAll something to do.
    network.SetMode(AdNetworkMode::Fail);
    InitializeMedia();
    ASSERT_FALSE(Media::InterstitialLoaded() || Media::RewardedLoaded());
    // Atomic because the network raises its events on its own thread while the test reads the
    // counts on this one.
    std::atomic<int> interstitialLoads = 0;
    std::atomic<int> videoLoads = 0;
    const AdSubscription countInterstitial =
        Media::interstitialUnit->Ad().onLoaded.Subscribe([&] { ++interstitialLoads; });
    const AdSubscription countVideo = Video().onLoaded.Subscribe([&] { ++videoLoads; });
    // Switched back only after both counters listen, so that they count the loads RequestAll
    // causes and miss none.
    network.SetMode(AdNetworkMode::Sim);

    Media::RequestAll();
    Settle();
    EXPECT_TRUE(Media::InterstitialLoaded() && Media::RewardedLoaded());
    Media::RequestAll();  // everything is loaded: nothing is asked again
    Settle();
    // Still 1 after two calls of RequestAll: the first loaded the unit and the second found it
    // loaded.
    EXPECT_EQ(interstitialLoads, 1);
    EXPECT_EQ(videoLoads, 1);
}

// A network mode in which nothing loads, and the type of ad that is then asked for.
struct MissingCase {
    AdNetworkMode mode;
    Media::Type type;
};

class MissingAdTest : public MediaTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingAdTest, FailsAtOnceInsideShowAndNeverCompletes) {
    network.SetMode(GetParam().mode);
    AddDispatcher();
    InitializeMedia();
    int completed = 0;
    int failed = 0;
    Media::Show(
        GetParam().type, [&] { ++completed; }, [&] { ++failed; });

    // Checked before Settle and before any frame, so the failure must have been reported by Show
    // itself. The same count is checked again later to catch a second, delayed report.
    EXPECT_EQ(failed, 1);
    Settle();
    driver.RunFrames(3);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(failed, 1);
    // A failed Show must not leave an overlay behind either, as it would cover the game.
    EXPECT_EQ(world.Find("Interstitial ad"), nullptr);
    EXPECT_EQ(world.Find("Rewarded video ad"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, MissingAdTest,
    ::testing::Values(MissingCase{AdNetworkMode::Off, Media::Type::Interstitial},
                      MissingCase{AdNetworkMode::Off, Media::Type::Rewarded},
                      MissingCase{AdNetworkMode::Fail, Media::Type::Interstitial},
                      MissingCase{AdNetworkMode::Fail, Media::Type::Rewarded}));

TEST_F(MediaTest, FailModeLogsEachRefusedInterstitialWithTheNetworksMessage) {
    network.SetMode(AdNetworkMode::Fail);
    InitializeMedia();
    Media::RequestAll();
    Settle();

    // Two equal lines: one refusal for the request made by Initialize and one for RequestAll. The
    // rewarded video is refused as well but adds no line that starts with "Handle".
    EXPECT_EQ(HandlerLines(),
              std::vector<std::string>(
                  2, "HandleFailedToReceiveAd event received with message: No fill"));
}

TEST_F(MediaTest, OffModeStartsNoThreadAndNeverDrawsTheBanner) {
    network.SetMode(AdNetworkMode::Off);
    InitializeMedia();
    Media::Show(Media::Type::Banner);
    // Frames are run so that a banner would have had the time to appear before its absence is
    // checked.
    driver.RunFrames(3);

    EXPECT_FALSE(network.Running());
    EXPECT_TRUE(Media::BannerLoaded());  // a banner always says so
    EXPECT_EQ(world.Find("strip"), nullptr);
}

TEST_F(MediaTest, BannerIgnoresItsActionsAndComesBackWithANewViewAfterDestroy) {
    InitializeMedia();
    int ran = 0;
    Media::Show(
        Media::Type::Banner, [&ran] { ++ran; }, [&ran] { ++ran; });
    Settle();
    driver.RunFrames(1);
    EXPECT_EQ(ran, 0);
    EXPECT_NE(world.Find("strip"), nullptr);

    Media::Destroy(Media::Type::Banner);
    // The destroyed objects leave the world with the next frame, so the search by name has to wait
    // for it.
    driver.RunFrames(1);
    // Destroy ends the view but keeps the unit, so `bannerUnit` is still valid here and the next
    // Show can give it a new view.
    EXPECT_TRUE(Media::bannerUnit->View().IsDestroyed());
    EXPECT_EQ(world.Find("Banner ad"), nullptr);

    Media::Show(Media::Type::Banner);
    Settle();
    driver.RunFrames(1);
    EXPECT_FALSE(Media::bannerUnit->View().IsDestroyed());
    EXPECT_NE(world.Find("strip"), nullptr);
}

TEST_F(MediaTest, ReplacedUnitsTakeTheirOverlaysWithThem) {
    InitializeMedia();
    Media::Show(Media::Type::Banner);
    Media::Show(Media::Type::Interstitial);
    Settle();
    driver.RunFrames(1);
    ASSERT_NE(world.Find("Interstitial ad"), nullptr);

    // Nothing is destroyed or closed by hand: replacing the units is all that may remove the two
    // overlays.
    InitializeMedia();
    driver.RunFrames(2);
    EXPECT_EQ(world.Find("Banner ad"), nullptr);
    EXPECT_EQ(world.Find("Interstitial ad"), nullptr);
}

// The type to show and the name of the object in its overlay that takes the tap.
struct TapCase {
    Media::Type type;
    const char* adElement;
};

class AdTapTest : public MediaTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(AdTapTest, TappingTheAdLogsItsOpeningAndLeavingTheGame) {
    InitializeMedia();
    Media::Show(GetParam().type);
    Settle();
    // The overlay must have been through a frame before its element can be found and tapped.
    driver.RunFrames(1);
    engine::GameObject* ad = world.Find(GetParam().adElement);
    ASSERT_NE(ad, nullptr);
    Tap(*ad);
    Settle();

    EXPECT_EQ(HandlerLines(), (std::vector<std::string>{
                                  "HandleAdLoaded event received", "HandleAdOpened event received",
                                  "HandleAdLeavingApplication event received"}));
}

INSTANTIATE_TEST_SUITE_P(Units, AdTapTest,
                         ::testing::Values(TapCase{Media::Type::Banner, "strip"},
                                           TapCase{Media::Type::Interstitial, "ad"}));

}  // namespace
