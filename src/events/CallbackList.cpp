#include "events/CallbackList.h"

#include <utility>

void CallbackList::AddListener(std::function<void()> callback) {
    callbacks.push_back(std::move(callback));
}

void CallbackList::Invoke() const {
    // A copy, since a callback may add to the list while it is being walked.
    const std::vector<std::function<void()>> current = callbacks;
    for (const auto& callback : current) {
        callback();
    }
}
