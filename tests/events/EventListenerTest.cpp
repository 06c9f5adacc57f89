// The scene component: listens by member name while its object is active.
#include "events/EventListener.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameLoop.h"
#include "engine/log/Log.h"
#include "events/EventDispatcher.h"

namespace {

using Vorp::EventType;

class EventListenerTest : public ::testing::Test {
  protected:
    void SetUp() override { dispatcher.RemoveAllListeners(); }
    void TearDown() override { dispatcher.RemoveAllListeners(); }

    /// A listener on an object that is inactive until the test activates it, so the name
    /// is set before the component becomes active, as a scene would have it.
    EventListener& Listener(std::string eventName, int& triggered) {
        engine::GameObject& object = loop.GetWorld().CreateObject("label");
        object.SetActive(false);
        EventListener& listener = object.AddComponent<EventListener>();
        listener.eventName = std::move(eventName);
        listener.handler.AddListener([&triggered] { ++triggered; });
        return listener;
    }

    /// Sends every key, as the game manager would when it sets its counts.
    void DispatchEveryKey() {
        for (int value = 0; value < 16; ++value) {
            dispatcher.Dispatch(static_cast<EventType>(value), value);
        }
    }

    engine::GameLoop loop;
    EventDispatcher& dispatcher = EventDispatcher::Instance();
};

TEST_F(EventListenerTest, TriggersForItsEventExactlyWhileActive) {
    int triggered = 0;
    EventListener& listener = Listener("TIME_CHANGE", triggered);
    dispatcher.Dispatch(EventType::TIME_CHANGE, 1);
    EXPECT_EQ(triggered, 0) << "inactive";

    listener.Object().SetActive(true);
    dispatcher.Dispatch(EventType::TIME_CHANGE, 1);
    dispatcher.Dispatch(EventType::TIME_CHANGE, 1);  // the same value again still counts
    dispatcher.Dispatch(EventType::SEARCH_CHANGE, 1);
    EXPECT_EQ(triggered, 2);

    listener.Object().SetActive(false);
    dispatcher.Dispatch(EventType::TIME_CHANGE, 1);
    EXPECT_EQ(triggered, 2);
}

TEST_F(EventListenerTest, ReactivationRegistersAgainWithoutADuplicate) {
    engine::LogCapture log;
    int triggered = 0;
    EventListener& listener = Listener("SHUFFE_CHANGE", triggered);
    for (int round = 0; round < 2; ++round) {
        listener.Object().SetActive(true);
        dispatcher.Dispatch(EventType::SHUFFE_CHANGE, 3);
        listener.Object().SetActive(false);
    }
    EXPECT_EQ(triggered, 2);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(EventListenerTest, UnregistersWhenItsObjectIsDestroyed) {
    int triggered = 0;
    EventListener& listener = Listener("TIME_CHANGE", triggered);
    listener.Object().SetActive(true);
    engine::GameObject::Destroy(listener.Object());
    loop.Tick(1.0 / 60.0);  // frees it; a registration left behind would call freed memory
    dispatcher.Dispatch(EventType::TIME_CHANGE, 1);
    EXPECT_EQ(triggered, 0);
}

TEST_F(EventListenerTest, ListenersOfOneEventAreEachTriggeredNewestFirst) {
    std::string order;
    int first = 0;
    int second = 0;
    EventListener& older = Listener("TIME_CHANGE", first);
    EventListener& newer = Listener("TIME_CHANGE", second);
    older.handler.AddListener([&order] { order += "older "; });
    newer.handler.AddListener([&order] { order += "newer "; });
    older.Object().SetActive(true);
    newer.Object().SetActive(true);
    dispatcher.Dispatch(EventType::TIME_CHANGE, 1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(order, "newer older ");
}

TEST_F(EventListenerTest, NamesOfNoMemberOrOfNoneRegisterNothingAndReportNothing) {
    engine::LogCapture log;
    for (const char* name : {"TIME_CHNAGE", "time_change", "Time_Change", "NONE", ""}) {
        int triggered = 0;
        Listener(name, triggered).Object().SetActive(true);
        DispatchEveryKey();
        EXPECT_EQ(triggered, 0) << '"' << name << '"';
    }
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
