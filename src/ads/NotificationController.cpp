#include "ads/NotificationController.h"

#include "engine/log/Log.h"

void NotificationController::Start() {
    client = &PushClient::Current();
    tokenSubscription = client->OnTokenReceived(&NotificationController::LogToken);
    messageSubscription = client->OnMessageReceived(&NotificationController::LogMessage);
}

void NotificationController::OnDestroy() {
    if (client) {
        client->Unsubscribe(tokenSubscription);
        client->Unsubscribe(messageSubscription);
    }
}

// The token identifies this device to the push service; it stays out of the log.
void NotificationController::LogToken(const std::string& /*token*/) {
    engine::Log::Info("Received a registration token");
}

void NotificationController::LogMessage(const PushMessage& message) {
    engine::Log::Info("Received a new message from: " + message.from);
}
