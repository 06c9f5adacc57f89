// The simulated network: its worker thread, latency, order of work, and clean shutdown.
#include "ads/AdNetwork.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "AdsFixture.h"
#include "ads/InterstitialAd.h"
#include "ads/RewardedVideoAd.h"

namespace {

using std::chrono::milliseconds;

// The base fixture has already chosen the simulated mode and zero latency when this constructor
// starts the network; tests that need a delay set it themselves before loading.
class AdNetworkTest : public AdsFixture {
  protected:
    AdNetworkTest() { network.Initialize("test-app"); }
};

TEST_F(AdNetworkTest, AnswersALoadOnItsOwnThreadNoSoonerThanTheLatency) {
    network.SetLatency(milliseconds(40));
    const auto ad = InterstitialAd::Create("unit");
    std::thread::id answeredOn;
    std::chrono::steady_clock::time_point answeredAt;
    const AdSubscription subscription = ad->onLoaded.Subscribe([&] {
        answeredOn = std::this_thread::get_id();
        answeredAt = std::chrono::steady_clock::now();
    });
    // Taken before the load is requested, so the measured gap covers the whole latency; a later
    // reading could come out under 40 ms.
    const auto askedAt = std::chrono::steady_clock::now();
    ad->LoadAd(AdRequest{});
    // Once the network is idle the callback has finished, and its two variables can be read here
    // without a lock.
    Settle();

    EXPECT_TRUE(ad->IsLoaded());
    // A default thread id also differs from this thread's, so it is the IsLoaded check above that
    // proves an answer came.
    EXPECT_NE(answeredOn, std::this_thread::get_id());
    EXPECT_GE(answeredAt - askedAt, milliseconds(40));
}

// The delayed task is due long after the test ends, so however slowly the others are posted
// it cannot come due among them; the fixture's shutdown drops it.
TEST_F(AdNetworkTest, RunsDueTasksInTheOrderPostedAndNotOneThatIsNotDueYet) {
    std::vector<int> order;  // written on the worker until `last` is set
    std::promise<void> last;
    // If this task ran early, its -1 would make the size 51 and break the sequence below.
    network.Post([&order] { order.push_back(-1); }, std::chrono::hours(1));
    for (int i = 0; i < 50; ++i) {
        network.Post([&order, &last, i] {
            order.push_back(i);
            // The last of the 50 tasks, number 49, fulfils the promise, and waiting on its future
            // makes the worker's writes to the vector visible to the test.
            if (i == 49) {
                last.set_value();
            }
        });
    }
    ASSERT_EQ(last.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);

    ASSERT_EQ(order.size(), 50u);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(order[i], i);
    }
}

// Held, nothing runs between two RunHeld calls: a stepped run sees answers only between ticks.
TEST_F(AdNetworkTest, HeldTasksRunOnlyInRunHeldWithWhatTheyPost) {
    network.HoldTasks(true);
    std::vector<std::string> ran;  // written on the worker, read once it is idle
    network.Post([this, &ran] {
        ran.push_back("first");
        network.Post([&ran] { ran.push_back("posted by first"); });
    });
    // A held task still counts as outstanding work, so the wait times out and returns false.
    EXPECT_FALSE(network.WaitIdle(milliseconds(20))) << "a held task ran";

    // One call has to run both tasks: the second is posted from the worker while the first runs.
    ASSERT_TRUE(network.RunHeld(std::chrono::seconds(10)));
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "posted by first"}));

    // A second round shows that RunHeld lets work through for one call and does not lift the hold.
    network.Post([&ran] { ran.push_back("late"); });
    EXPECT_FALSE(network.WaitIdle(milliseconds(20))) << "held again after RunHeld";
    ASSERT_TRUE(network.RunHeld(std::chrono::seconds(10)));
    EXPECT_EQ(ran.back(), "late");
}

TEST_F(AdNetworkTest, ShutdownDropsQueuedWorkJoinsAndRefusesMore) {
    // With an hour of latency the load's answer is surely still queued at shutdown, so it can only
    // be dropped, not delivered.
    network.SetLatency(std::chrono::hours(1));
    const auto ad = InterstitialAd::Create("unit");
    ad->LoadAd(AdRequest{});
    std::atomic<bool> ran = false;
    network.Shutdown();
    network.Post([&ran] { ran = true; });

    EXPECT_FALSE(network.Running());
    // A zero timeout leaves no time to catch up: the dropped answer and the refused task must
    // already not count as pending.
    EXPECT_TRUE(network.WaitIdle(milliseconds(0)));
    EXPECT_FALSE(ad->IsLoaded());
    EXPECT_FALSE(ran);
}

TEST_F(AdNetworkTest, ADestroyedInterstitialNeitherLoadsNorShows) {
    const auto ad = InterstitialAd::Create("unit");
    ad->LoadAd(AdRequest{});
    Settle();
    // Loading has to work first; otherwise the expectations at the end would hold even if Destroy
    // did nothing.
    ASSERT_TRUE(ad->IsLoaded());
    ad->Destroy();
    ad->LoadAd(AdRequest{});
    Settle();
    ad->Show();

    EXPECT_FALSE(ad->IsLoaded());
    EXPECT_FALSE(ad->IsShowing());
}

// One run of the video: the amount passed to Play and the exact events expected, in order.
struct VideoCase {
    double watched;
    std::vector<std::string> events;
};

class VideoEventsTest : public AdNetworkTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(VideoEventsTest, FollowTheShowAndHowLongItWasWatched) {
    RewardedVideoAd& video = *network.SharedRewardedVideo();
    std::vector<std::string> events;  // written on the worker only
    std::vector<AdSubscription> subscriptions;
    const std::pair<AdEvent<>*, const char*> watched[] = {{&video.onOpening, "opening"},
                                                          {&video.onStarted, "started"},
                                                          {&video.onRewarded, "rewarded"},
                                                          {&video.onClosed, "closed"}};
    for (const auto& [event, name] : watched) {
        // The name is copied into each callback because the loop's binding ends with its
        // iteration, while the callbacks run later on the worker.
        subscriptions.push_back(
            event->Subscribe([&events, name = name] { events.push_back(name); }));
    }
    video.LoadAd(AdRequest{}, "unit");
    Settle();
    video.Show();
    video.Play(GetParam().watched);
    video.Close();
    // The events arrive on the worker, so the list is compared only after it has gone idle.
    Settle();

    EXPECT_EQ(events, GetParam().events);
    EXPECT_FALSE(video.IsLoaded());  // shown: it must load again
}

// Watching the full kLength yields all four events; stopping at 1.0 still opens, starts and closes
// the video but leaves out "rewarded".
INSTANTIATE_TEST_SUITE_P(Watches, VideoEventsTest,
                         ::testing::Values(VideoCase{RewardedVideoAd::kLength,
                                                     {"opening", "started", "rewarded", "closed"}},
                                           VideoCase{1.0, {"opening", "started", "closed"}}));

}  // namespace
