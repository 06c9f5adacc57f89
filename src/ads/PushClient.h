// The push-messaging client: tells subscribers of registration tokens and messages.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "ads/PushMessage.h"

/// Hands push events to its subscribers, on the thread that raises them (the main thread
/// for every client here). A platform client derives from it and raises the events; one
/// client is current for the process.
class PushClient {
  public:
    using SubscriptionId = std::uint64_t;
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const PushMessage& message)>;

    PushClient() = default;
    virtual ~PushClient() = default;
    PushClient(const PushClient&) = delete;
    PushClient& operator=(const PushClient&) = delete;

    SubscriptionId OnTokenReceived(TokenHandler handler);
    SubscriptionId OnMessageReceived(MessageHandler handler);
    /// Stops the handler of either kind; an unknown id is ignored.
    void Unsubscribe(SubscriptionId id);

    /// The client set with SetCurrent, or else a DesktopPushClient, which never receives.
    static PushClient& Current();
    /// Makes `client` current (null returns to the desktop default) and returns the one
    /// before. The client must outlive everything subscribed to it.
    static PushClient* SetCurrent(PushClient* client);

  protected:
    void RaiseTokenReceived(const std::string& token);
    void RaiseMessageReceived(const PushMessage& message);

  private:
    template <class Handlers, class Event>
    static void Raise(const Handlers& handlers, const Event& event);

    SubscriptionId nextId = 1;
    std::map<SubscriptionId, TokenHandler> tokenHandlers;
    std::map<SubscriptionId, MessageHandler> messageHandlers;
};
