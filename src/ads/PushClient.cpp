/*
 * Keeps token and message handlers in two maps, with ids from one shared counter, and calls them
 * when a derived client raises an event. The current client is a process-wide choice with a
 * desktop client as the fallback.
 */
#include "ads/PushClient.h"

#include "ads/DesktopPushClient.h"
#include "engine/core/CurrentOrDefault.h"

namespace {

engine::CurrentOrDefault<PushClient, DesktopPushClient> current;

}  // namespace

PushClient::SubscriptionId PushClient::OnTokenReceived(TokenHandler handler) {
    // If a token handler gets id 1, the next message handler gets 2, so no id is in both maps.
    tokenHandlers.emplace(nextId, std::move(handler));
    return nextId++;
}

PushClient::SubscriptionId PushClient::OnMessageReceived(MessageHandler handler) {
    messageHandlers.emplace(nextId, std::move(handler));
    return nextId++;
}

void PushClient::Unsubscribe(SubscriptionId id) {
    // At most one of the two calls finds the id; the other does nothing.
    tokenHandlers.erase(id);
    messageHandlers.erase(id);
}

PushClient& PushClient::Current() {
    return current.Get();
}

PushClient* PushClient::SetCurrent(PushClient* client) {
    return current.Set(client);
}

void PushClient::RaiseTokenReceived(const std::string& token) {
    Raise(tokenHandlers, token);
}

void PushClient::RaiseMessageReceived(const PushMessage& message) {
    Raise(messageHandlers, message);
}

// Walks a copy, so that a handler may subscribe or unsubscribe while the event is raised.
template <class Handlers, class Event>
void PushClient::Raise(const Handlers& handlers, const Event& event) {
    const Handlers snapshot = handlers;
    // Handlers run in the order they subscribed, as the map sorts by rising id. One removed during
    // the event still gets this event, and one added hears only later ones.
    for (const auto& [id, handler] : snapshot) {
        handler(event);
    }
}
