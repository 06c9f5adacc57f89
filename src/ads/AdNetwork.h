// Our stand-in for an ad network: it answers loads after a latency on a thread of its own.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "ads/AdNetworkMode.h"

class RewardedVideoAd;

/// Process-wide, like the network's own client library. Initialize starts the worker
/// thread (not in Off mode); the ad objects post their loads and events to it, and every
/// event reaches its subscribers there. Shutdown stops and joins the worker; the next
/// Initialize starts afresh, with a new shared rewarded video.
class AdNetwork {
  public:
    using Task = std::function<void()>;
    using Milliseconds = std::chrono::milliseconds;
    static constexpr Milliseconds kDefaultLatency{300};
    /// The message of a load that the Fail mode refuses.
    static constexpr const char* kNoFill = "No fill";

    static AdNetwork& Instance();

    ~AdNetwork();
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    AdNetworkMode Mode() const { return mode; }
    void SetMode(AdNetworkMode value) { mode = value; }
    /// How long a load takes to be answered.
    Milliseconds Latency() const { return Milliseconds(latencyMs.load()); }
    void SetLatency(Milliseconds value) { latencyMs = value.count(); }

    /// Starts the worker unless it runs already or the mode is Off. Any application id
    /// will do: the simulation serves every account.
    void Initialize(std::string_view appId);
    bool Running() const;

    /// Runs `task` on the worker after `delay`; tasks due at the same moment run in the
    /// order they were posted. Dropped when the worker is not running.
    void Post(Task task, Milliseconds delay = Milliseconds(0));
    /// Waits until no task is queued or running; false when `timeout` passed first.
    [[nodiscard]] bool WaitIdle(Milliseconds timeout);
    /// While held, the worker runs no task until RunHeld: a run that steps its ticks by hand
    /// lets the network answer between two ticks only, never in the middle of one.
    void HoldTasks(bool hold);
    /// Lets the worker run what is queued (and what that posts) until it is idle, then holds
    /// it again; false when `timeout` passed first.
    [[nodiscard]] bool RunHeld(Milliseconds timeout);
    /// Drops the queued tasks, lets a running one finish and joins the worker.
    void Shutdown();

    /// The one rewarded-video object every rewarded unit shares.
    std::shared_ptr<RewardedVideoAd> SharedRewardedVideo();

  private:
    using Clock = std::chrono::steady_clock;
    struct Pending {
        Clock::time_point due;
        uint64_t order;
        Task task;
    };

    AdNetwork() = default;

    void Run();
    /// The next due task, or nothing once stopping; called with the lock held.
    bool NextTask(std::unique_lock<std::mutex>& lock, Task& task);

    std::atomic<AdNetworkMode> mode{AdNetworkMode::Sim};
    std::atomic<int64_t> latencyMs{kDefaultLatency.count()};

    mutable std::mutex mutex;
    std::condition_variable changed;
    std::vector<Pending> queue;  // a heap on (due, order)
    uint64_t posted = 0;
    bool running = false;
    bool stopping = false;
    bool busy = false;  // the worker is running a task
    bool held = false;  // tasks wait for RunHeld
    std::shared_ptr<RewardedVideoAd> rewardedVideo;
    std::thread worker;
};
