// The handle that keeps one handler subscribed to an ad event.
#pragma once

#include <functional>
#include <utility>

/// Move-only; unsubscribes its handler when it goes or is reset. Once Reset returns, the
/// handler is neither running nor called again.
class AdSubscription {
  public:
    AdSubscription() = default;
    explicit AdSubscription(std::function<void()> cancel) : cancel(std::move(cancel)) {}
    AdSubscription(AdSubscription&& other) noexcept : cancel(std::exchange(other.cancel, {})) {}
    AdSubscription& operator=(AdSubscription&& other) noexcept {
        if (this != &other) {
            Reset();
            cancel = std::exchange(other.cancel, {});
        }
        return *this;
    }
    AdSubscription(const AdSubscription&) = delete;
    AdSubscription& operator=(const AdSubscription&) = delete;
    ~AdSubscription() { Reset(); }

    void Reset() {
        if (cancel) {
            std::exchange(cancel, {})();
        }
    }

  private:
    std::function<void()> cancel;  // empty once unsubscribed
};
