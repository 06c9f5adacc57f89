// One event of an ad object: handlers subscribed from any thread, raised on the network's.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "ads/AdSubscription.h"

/// Handlers run in the order they subscribed, on the thread that raises the event, while
/// the event's lock is held: unsubscribing from another thread waits for a running handler
/// to finish, so an owner that drops its subscription first can go safely. A handler must
/// not subscribe to or unsubscribe from the event that is calling it.
template <class... Args>
class AdEvent {
  public:
    using Handler = std::function<void(const Args&...)>;

    [[nodiscard]] AdSubscription Subscribe(Handler handler) {
        std::lock_guard lock(state->mutex);
        const int id = state->nextId++;
        state->handlers.emplace(id, std::move(handler));
        return AdSubscription([weak = std::weak_ptr<State>(state), id] {
            if (const std::shared_ptr<State> alive = weak.lock()) {
                std::lock_guard lock(alive->mutex);
                alive->handlers.erase(id);
            }
        });
    }

    void Raise(const Args&... args) const {
        std::lock_guard lock(state->mutex);
        for (const auto& [id, handler] : state->handlers) {
            handler(args...);
        }
    }

    std::size_t HandlerCount() const {
        std::lock_guard lock(state->mutex);
        return state->handlers.size();
    }

  private:
    // Shared with the subscriptions, which may outlive the event.
    struct State {
        std::mutex mutex;
        std::map<int, Handler> handlers;
        int nextId = 0;
    };
    std::shared_ptr<State> state = std::make_shared<State>();
};
