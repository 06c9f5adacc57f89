// A push client whose events the test raises, as a push service would deliver them.
#pragma once

#include <string>

#include "ads/PushClient.h"

class TestPushClient : public PushClient {
  public:
    void DeliverToken(const std::string& token) { RaiseTokenReceived(token); }
    void DeliverMessage(const std::string& from) { RaiseMessageReceived(PushMessage{from}); }
};
