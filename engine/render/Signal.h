// A list of callbacks run together, such as a button's click listeners.
#pragma once

#include <functional>
#include <vector>

namespace engine {

class Signal {
  public:
    void AddListener(std::function<void()> listener) { listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners.clear(); }
    std::size_t ListenerCount() const { return listeners.size(); }
    /// Calls the listeners in the order they were added. Listeners added or removed by a
    /// listener take effect from the next Invoke.
    void Invoke() const {
        const auto calling = listeners;
        for (const auto& listener : calling) {
            listener();
        }
    }

  private:
    std::vector<std::function<void()>> listeners;
};

}  // namespace engine
