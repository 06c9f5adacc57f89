/*
 * Runs delayed tasks one at a time on a single worker thread. Post pushes onto a heap ordered by
 * due time; Run takes tasks through NextTask and calls each with the mutex released, so a task may
 * itself post. One condition variable announces new tasks, holds, stops and finished tasks, and
 * WaitIdle listens to it as well.
 */
#include "ads/AdNetwork.h"

#include <algorithm>

#include "ads/RewardedVideoAd.h"

namespace {

/// Orders the queue as a min-heap: the earliest due first, then the earliest posted.
struct LaterFirst {
    template <class P>
    bool operator()(const P& a, const P& b) const {
        // The standard heap keeps its largest element in front, so later must rank as smaller: of
        // due times 5 and 9, the 5 comes out first.
        return a.due != b.due ? a.due > b.due : a.order > b.order;
    }
};

}  // namespace

AdNetwork& AdNetwork::Instance() {
    static AdNetwork network;
    return network;
}

AdNetwork::~AdNetwork() {
    Shutdown();
}

void AdNetwork::Initialize(std::string_view /*appId*/) {
    std::lock_guard lock(mutex);
    if (running || mode == AdNetworkMode::Off) {
        return;
    }
    running = true;
    stopping = false;
    worker = std::thread([this] { Run(); });
}

bool AdNetwork::Running() const {
    std::lock_guard lock(mutex);
    return running;
}

void AdNetwork::Post(Task task, Milliseconds delay) {
    {
        std::lock_guard lock(mutex);
        if (!running || stopping) {
            return;
        }
        queue.push_back({Clock::now() + delay, posted++, std::move(task)});
        std::push_heap(queue.begin(), queue.end(), LaterFirst{});
    }
    changed.notify_all();
}

bool AdNetwork::WaitIdle(Milliseconds timeout) {
    std::unique_lock lock(mutex);
    // Tasks that are held or not yet due still count as queued, so a timeout shorter than their
    // delay gives false.
    return changed.wait_for(lock, timeout, [this] { return queue.empty() && !busy; });
}

void AdNetwork::HoldTasks(bool hold) {
    {
        std::lock_guard lock(mutex);
        held = hold;
    }
    changed.notify_all();
}

bool AdNetwork::RunHeld(Milliseconds timeout) {
    HoldTasks(false);
    const bool idle = WaitIdle(timeout);
    HoldTasks(true);
    return idle;
}

void AdNetwork::Shutdown() {
    // Taken out under the lock but joined without it, because the worker needs the mutex to see
    // `stopping` and return.
    std::thread stopped;
    {
        std::lock_guard lock(mutex);
        stopping = true;
        queue.clear();
        stopped = std::move(worker);
    }
    changed.notify_all();
    if (stopped.joinable()) {
        stopped.join();
    }
    std::lock_guard lock(mutex);
    // Stays true until the join is done, so an Initialize made meanwhile starts no second worker.
    running = false;
    rewardedVideo.reset();  // the next start shares a new one
}

std::shared_ptr<RewardedVideoAd> AdNetwork::SharedRewardedVideo() {
    std::lock_guard lock(mutex);
    if (!rewardedVideo) {
        rewardedVideo = RewardedVideoAd::Create();
    }
    return rewardedVideo;
}

void AdNetwork::Run() {
    std::unique_lock lock(mutex);
    Task task;
    while (NextTask(lock, task)) {
        // Set before unlocking; otherwise WaitIdle could find the queue empty while the task just
        // taken still runs.
        busy = true;
        lock.unlock();
        task();
        task = nullptr;  // its captures go before the lock is taken again
        lock.lock();
        busy = false;
        changed.notify_all();
    }
}

bool AdNetwork::NextTask(std::unique_lock<std::mutex>& lock, Task& task) {
    while (!stopping) {
        if (queue.empty() || held) {
            changed.wait(lock);
            continue;
        }
        const Clock::time_point due = queue.front().due;
        if (Clock::now() < due) {
            // A post can wake this early: a task due in 10 ms overtakes one due in 300 ms, and the
            // loop looks at the front again.
            changed.wait_until(lock, due);
            continue;
        }
        std::pop_heap(queue.begin(), queue.end(), LaterFirst{});
        task = std::move(queue.back().task);
        queue.pop_back();
        return true;
    }
    return false;
}
