// Writes a log line for each push event the current push client raises.
#pragma once

#include "ads/PushClient.h"
#include "engine/core/Component.h"

/// Subscribes to the current push client when it starts and leaves it when destroyed.
/// Tokens and messages are only logged; the token's value is never written.
class NotificationController : public engine::Component {
  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    static void LogToken(const std::string& token);
    static void LogMessage(const PushMessage& message);

    PushClient* client = nullptr;  // the one subscribed to, once started
    PushClient::SubscriptionId tokenSubscription = 0;
    PushClient::SubscriptionId messageSubscription = 0;
};
