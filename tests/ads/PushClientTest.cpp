/*
 * Checks how a push client passes its events to handlers and how the current client is replaced.
 * Handlers are subscribed on a test client, which then raises tokens and messages directly. A
 * separate test swaps the global current client and puts it back, as later tests share it.
 */
#include "ads/PushClient.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestPushClient.h"
#include "ads/DesktopPushClient.h"

namespace {

TEST(PushClientTest, EachEventReachesOnlyItsOwnHandlers) {
    TestPushClient client;
    std::vector<std::string> seen;
    client.OnTokenReceived([&](const std::string& token) { seen.push_back("token " + token); });
    client.OnMessageReceived(
        [&](const PushMessage& message) { seen.push_back("message " + message.from); });

    client.DeliverToken("abc");
    client.DeliverMessage("42");

    EXPECT_EQ(seen, (std::vector<std::string>{"token abc", "message 42"}));
}

TEST(PushClientTest, UnsubscribedHandlerHearsNothingMoreOthersStill) {
    TestPushClient client;
    int first = 0;
    int second = 0;
    const auto id = client.OnMessageReceived([&](const PushMessage&) { ++first; });
    client.OnMessageReceived([&](const PushMessage&) { ++second; });

    client.DeliverMessage("a");
    client.Unsubscribe(id);
    client.DeliverMessage("b");

    // The first handler heard only "a", the second both "a" and "b".
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST(PushClientTest, HandlerMayUnsubscribeAnotherWhileRaised) {
    TestPushClient client;
    int later = 0;
    // Declared before the first handler, which captures it by reference and reads it only when
    // raised; by then the second subscription has filled it in.
    PushClient::SubscriptionId laterId = 0;
    client.OnTokenReceived([&](const std::string&) { client.Unsubscribe(laterId); });
    laterId = client.OnTokenReceived([&](const std::string&) { ++later; });

    client.DeliverToken("t");
    client.DeliverToken("t");

    // Raised on the snapshot taken before the first handler ran, then gone.
    EXPECT_EQ(later, 1);
}

TEST(PushClientTest, SetCurrentSwapsAndNullRestoresDesktopDefault) {
    TestPushClient client;
    PushClient* before = PushClient::SetCurrent(&client);
    EXPECT_EQ(&PushClient::Current(), &client);

    // The return value is the client that was current until the call, which is what lets a caller
    // restore it.
    EXPECT_EQ(PushClient::SetCurrent(nullptr), &client);
    EXPECT_NE(dynamic_cast<DesktopPushClient*>(&PushClient::Current()), nullptr);
    PushClient::SetCurrent(before);
}

}  // namespace
