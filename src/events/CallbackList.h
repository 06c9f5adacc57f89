// An event without arguments that a scene fills with what it should trigger.
#pragma once

#include <functional>
#include <vector>

class CallbackList {
  public:
    void AddListener(std::function<void()> callback);
    /// Calls every callback in the order they were added. A callback added meanwhile
    /// waits for the next Invoke.
    void Invoke() const;

  private:
    std::vector<std::function<void()>> callbacks;
};
