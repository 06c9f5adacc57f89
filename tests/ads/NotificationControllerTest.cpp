/*
 * Raises tokens and messages on a test push client and compares what the controller logs with the
 * expected lines. The fixture makes its client the current one before a controller exists and puts
 * the previous one back at the end. StartScreen adds a controller and runs one frame, since it
 * listens only once it has started. Two further tests raise events before that frame and after the
 * controller's destruction, where the log must stay empty.
 */
#include "ads/NotificationController.h"

#include <gtest/gtest.h>

#include <string>

#include "TestPushClient.h"
#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/log/Log.h"

namespace {

class NotificationControllerTest : public ::testing::Test {
  protected:
    NotificationControllerTest() : previous(PushClient::SetCurrent(&client)) {}
    ~NotificationControllerTest() override { PushClient::SetCurrent(previous); }

    // A screen with the controller, ticked once so that it has started.
    engine::GameObject& StartScreen() {
        auto& object = loop.GetWorld().CreateObject("Notifications");
        object.AddComponent<NotificationController>();
        driver.RunFrames(1);
        return object;
    }

    // Must stay the first member: `previous` is initialized by installing this client, and the
    // loop with its controllers has to be gone before the client is.
    TestPushClient client;
    PushClient* previous;
    engine::GameLoop loop;
    engine::HeadlessDriver driver{loop};
    engine::LogCapture capture;
};

// The sender of a message and the exact line it must give.
struct MessageCase {
    std::string from;
    std::string line;
};

class MessageLineTest : public NotificationControllerTest,
                        public ::testing::WithParamInterface<MessageCase> {};

TEST_P(MessageLineTest, LogsTheSender) {
    StartScreen();
    client.DeliverMessage(GetParam().from);

    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].level, engine::LogLevel::Info);
    EXPECT_EQ(capture.Entries()[0].text, GetParam().line);
}

// An empty sender is still logged, which leaves the line ending in a space after the colon.
INSTANTIATE_TEST_SUITE_P(
    Senders, MessageLineTest,
    ::testing::Values(MessageCase{"1234567890", "Received a new message from: 1234567890"},
                      MessageCase{"/topics/news", "Received a new message from: /topics/news"},
                      MessageCase{"", "Received a new message from: "}));

class TokenLineTest : public NotificationControllerTest,
                      public ::testing::WithParamInterface<std::string> {};

// The whole text is compared, so a line that contained the token, even one as short as "z", would
// fail.
TEST_P(TokenLineTest, SaysSoWithoutTheValue) {
    StartScreen();
    client.DeliverToken(GetParam());

    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].text, "Received a registration token");
}

INSTANTIATE_TEST_SUITE_P(Tokens, TokenLineTest,
                         ::testing::Values("fcm:APA91bH-example", "0123456789abcdef", "z"));

TEST_F(NotificationControllerTest, HearsNothingBeforeItStarts) {
    loop.GetWorld().CreateObject("Notifications").AddComponent<NotificationController>();
    client.DeliverMessage("early");

    EXPECT_TRUE(capture.Entries().empty());
}

TEST_F(NotificationControllerTest, HearsNothingOnceDestroyed) {
    engine::GameObject::Destroy(StartScreen());
    driver.RunFrames(1);
    // Drops whatever starting and destroying may have logged, so that only the late events count.
    capture.Clear();

    client.DeliverToken("t");
    client.DeliverMessage("late");

    EXPECT_TRUE(capture.Entries().empty());
}

}  // namespace
