// The dispatcher: order, duplicates, removal, re-entrancy, pausing, failures, the shared
// map and the self-test.
#include "events/PriorityEventDispatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "events/EventDispatcher.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using Vorp::EventType;
using Journal = std::vector<std::string>;

// A handler target that writes its name into a journal, then runs an optional action.
struct Probe {
    std::string name;
    // Not owned. The probes of a test share one journal, so it shows the order of calls across
    // handlers.
    Journal* journal;
    std::function<void()> action;
    std::vector<std::any> received;

    void OnEvent(EventType /*key*/, const std::any& data) {
        // The name goes in before the action runs, so nested dispatches and exceptions show up
        // after the entry of the handler that caused them.
        journal->push_back(name);
        received.push_back(data);
        if (action) {
            action();
        }
    }
    // Has the same signature as OnEvent but marks its entry with an apostrophe and runs no action,
    // so a test can tell which method of one probe was called.
    void OnOther(EventType /*key*/, const std::any& /*data*/) { journal->push_back(name + "'"); }
    // Makes a new handler on each call. It equals the earlier ones because object and method are
    // the same, which is what removal relies on. It points at this probe, so the probe must stay
    // in place while registered.
    EventDispatcher::Handler Handler() {
        return EventDispatcher::Handler::Bind(this, &Probe::OnEvent);
    }
};

// The dispatcher is one shared instance, so its listeners and its pause state would carry over
// from test to test. Resetting before each test gives it a clean start, and resetting after it
// drops handlers that point at probes about to be destroyed with the fixture.
class EventDispatcherTest : public ::testing::Test {
  protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    void Reset() {
        dispatcher.RemoveAllListeners();
        dispatcher.SetPaused(false);
    }
    // Returns the names of the handlers called by this one dispatch, including nested ones. If a
    // handler throws, nothing is returned, but the journal member still holds the entries made up
    // to then.
    Journal Dispatched(EventType key = EventType::SEARCH_CHANGE, int data = 0) {
        journal.clear();
        dispatcher.Dispatch(key, data);
        return journal;
    }

    EventDispatcher& dispatcher = EventDispatcher::Instance();
    Journal journal;
    Probe a{"a", &journal, {}, {}};
    Probe b{"b", &journal, {}, {}};
    Probe c{"c", &journal, {}, {}};
    Probe d{"d", &journal, {}, {}};
};

TEST_F(EventDispatcherTest, CallsInAscendingPriorityAndNewestFirstAmongEquals) {
    dispatcher.AddListener(EventType::SEARCH_CHANGE, a.Handler(), 5);
    dispatcher.AddListener(EventType::SEARCH_CHANGE, b.Handler(), 1);
    dispatcher.AddListener(EventType::SEARCH_CHANGE, c.Handler(), 3);
    // Priorities 1, 3 and 5, whatever the order they were added in: a lower number is called
    // earlier.
    EXPECT_EQ(Dispatched(), (Journal{"b", "c", "a"}));

    dispatcher.AddListener(EventType::TIME_CHANGE, a.Handler(), 0);
    dispatcher.AddListener(EventType::TIME_CHANGE, b.Handler(), 0);
    dispatcher.AddListener(EventType::TIME_CHANGE, c.Handler(), 0);
    // With equal priorities a new listener goes in front of the older ones.
    EXPECT_EQ(Dispatched(EventType::TIME_CHANGE), (Journal{"c", "b", "a"}));
}

TEST_F(EventDispatcherTest, PassesTheDataUnchangedToEveryHandler) {
    dispatcher.AddListener(EventType::SHUFFE_CHANGE, a.Handler(), 0);
    dispatcher.AddListener(EventType::SHUFFE_CHANGE, b.Handler(), 1);
    dispatcher.Dispatch(EventType::SHUFFE_CHANGE, 42);
    for (const Probe* probe : {&a, &b}) {
        // An assertion that stops the test here, because the next line reads the first element.
        ASSERT_EQ(probe->received.size(), 1u) << probe->name;
        EXPECT_EQ(std::any_cast<int>(probe->received[0]), 42) << probe->name;
    }
}

TEST_F(EventDispatcherTest, UnregisteredKeysCallNothingAndReportNothing) {
    LogCapture log;
    EXPECT_TRUE(Dispatched(EventType::GDPR_CHANGED).empty());
    dispatcher.AddListener(EventType::SEARCH_CHANGE, a.Handler(), 0);
    dispatcher.RemoveListener(EventType::SEARCH_CHANGE, a.Handler());
    EXPECT_TRUE(Dispatched(EventType::SEARCH_CHANGE).empty());
    // Removing a handler that was not added, from a key already emptied and from one not used yet,
    // passes without a message.
    dispatcher.RemoveListener(EventType::SEARCH_CHANGE, b.Handler());
    dispatcher.RemoveListener(EventType::PURCHASE_START, b.Handler());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(EventDispatcherTest, DuplicateIsWarnedOnceAndKeepsTheFirstPriority) {
    LogCapture log;
    dispatcher.AddListener(EventType::SEARCH_CHANGE, a.Handler(), 1);
    dispatcher.AddListener(EventType::SEARCH_CHANGE, b.Handler(), 3);
    // The second registration is dropped whole. Had it replaced the first, a would move to
    // priority 5 and be called after b at 3.
    dispatcher.AddListener(EventType::SEARCH_CHANGE, a.Handler(), 5);
    // The warning names the key and the handler's own text, which holds an address and so has to
    // be built at run time.
    std::string warning = "PriorityEventDispatcher::AddListener : (SEARCH_CHANGE, ";
    warning += a.Handler().ToString();
    warning += ") already added";
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Warning);
    EXPECT_EQ(log.Entries()[0].text, warning);
    EXPECT_EQ(Dispatched(), (Journal{"a", "b"}));
}

TEST_F(EventDispatcherTest, OneHandlerMayListenToSeveralKeys) {
    LogCapture log;
    dispatcher.AddListener(EventType::SEARCH_CHANGE, a.Handler(), 0);
    dispatcher.AddListener(EventType::TIME_CHANGE, a.Handler(), 0);
    // A duplicate is judged per key, so the same handler under a second key brings no warning, and
    // removing it from one key leaves the other alone.
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(Dispatched(EventType::SEARCH_CHANGE), (Journal{"a"}));
    EXPECT_EQ(Dispatched(EventType::TIME_CHANGE), (Journal{"a"}));

    dispatcher.RemoveListener(EventType::SEARCH_CHANGE, a.Handler());
    EXPECT_TRUE(Dispatched(EventType::SEARCH_CHANGE).empty());
    EXPECT_EQ(Dispatched(EventType::TIME_CHANGE), (Journal{"a"}));
}

TEST_F(EventDispatcherTest, RemovalMatchesTheHandlerNotThePriorityOrAnotherMethod) {
    dispatcher.AddListener(EventType::SEARCH_CHANGE, a.Handler(), 7);
    dispatcher.AddListener(EventType::SEARCH_CHANGE,
                           EventDispatcher::Handler::Bind(&a, &Probe::OnOther), 8);
    dispatcher.AddListener(EventType::SEARCH_CHANGE, b.Handler(), 9);
    // The call takes no priority, and a new handler object finds the old entry. The other method
    // bound to the same probe stays.
    dispatcher.RemoveListener(EventType::SEARCH_CHANGE, a.Handler());  // made anew
    EXPECT_EQ(Dispatched(), (Journal{"a'", "b"}));
}

TEST_F(EventDispatcherTest, RemovalDuringDispatchTakesEffectFromTheNextOne) {
    // The handler at priority 1 removes the one at priority 2 before its turn has come. It is
    // still called in this round, so the walk must not follow changes made to the list meanwhile.
    // In the second dispatch the action removes it again, which does nothing.
    a.action = [&] { dispatcher.RemoveListener(EventType::SEARCH_CHANGE, b.Handler()); };
    dispatcher.AddListener(EventType::SEARCH_CHANGE, a.Handler(), 1);
    dispatcher.AddListener(EventType::SEARCH_CHANGE, b.Handler(), 2);
    EXPECT_EQ(Dispatched(), (Journal{"a", "b"}));
    EXPECT_EQ(Dispatched(), (Journal{"a"}));
}

TEST_F(EventDispatcherTest, ListenerAddedDuringDispatchIsCalledFromTheNextOne) {
    LogCapture log;
    bool added = false;
    a.action = [&] {
        // Added once only, since the second dispatch runs this action again and a repeated
        // registration would log a warning and fail the check of the log.
        if (!added) {
            added = true;
            // Priority 9 places the new listener behind the running one, where a walk over the
            // live list would still reach it.
            dispatcher.AddListener(EventType::SEARCH_CHANGE, b.Handler(), 9);
        }
    };
    dispatcher.AddListener(EventType::SEARCH_CHANGE, a.Handler(), 1);
    EXPECT_EQ(Dispatched(), (Journal{"a"}));
    EXPECT_EQ(Dispatched(), (Journal{"a", "b"}));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(EventDispatcherTest, NestedDispatchCompletesBeforeTheOuterWalkGoesOn) {
    bool nested = false;
    a.action = [&] {
        if (!nested) {  // once, or it would dispatch without end
            nested = true;
            dispatcher.Dispatch(EventType::SEARCH_CHANGE, 1);
            dispatcher.Dispatch(EventType::TIME_CHANGE, 1);
        }
    };
    dispatcher.AddListener(EventType::SEARCH_CHANGE, a.Handler(), 1);
    dispatcher.AddListener(EventType::SEARCH_CHANGE, b.Handler(), 2);
    dispatcher.AddListener(EventType::TIME_CHANGE, c.Handler(), 0);
    // The outer dispatch calls a, whose action sends SEARCH_CHANGE again (a, b) and then
    // TIME_CHANGE (c). After that the outer walk goes on with its own b.
    EXPECT_EQ(Dispatched(), (Journal{"a", "a", "b", "c", "b"}));
}

TEST_F(EventDispatcherTest, PausedDropsEventsForGood) {
    dispatcher.AddListener(EventType::SEARCH_CHANGE, a.Handler(), 0);
    dispatcher.SetPaused(true);
    EXPECT_TRUE(dispatcher.Paused());
    EXPECT_TRUE(Dispatched().empty());
    dispatcher.SetPaused(false);
    // Looks at the journal before the next dispatch clears it: resuming must not deliver the event
    // that was sent during the pause.
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Dispatched(), (Journal{"a"}));
}

TEST_F(EventDispatcherTest, RemoveAllListenersClearsEveryKey) {
    dispatcher.AddListener(EventType::SEARCH_CHANGE, a.Handler(), 0);
    dispatcher.AddListener(EventType::TIME_CHANGE, b.Handler(), 0);
    dispatcher.RemoveAllListeners();
    EXPECT_TRUE(Dispatched(EventType::SEARCH_CHANGE).empty());
    EXPECT_TRUE(Dispatched(EventType::TIME_CHANGE).empty());
    LogCapture log;  // nothing is left to collide with
    dispatcher.AddListener(EventType::SEARCH_CHANGE, a.Handler(), 0);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(EventDispatcherTest, ThrowingHandlerEndsTheDispatchAndKeepsTheRegistrations) {
    b.action = [] { throw std::runtime_error("label gone"); };
    dispatcher.AddListener(EventType::SEARCH_CHANGE, a.Handler(), 1);
    dispatcher.AddListener(EventType::SEARCH_CHANGE, b.Handler(), 2);
    dispatcher.AddListener(EventType::SEARCH_CHANGE, c.Handler(), 3);
    // The exception reaches whoever dispatched, and the listener at priority 3 is not called.
    EXPECT_THROW(Dispatched(), std::runtime_error);
    EXPECT_EQ(journal, (Journal{"a", "b"}));
    // With the failing action gone, the next dispatch shows that all three registrations survived
    // the exception.
    b.action = nullptr;
    EXPECT_EQ(Dispatched(), (Journal{"a", "b", "c"}));
}

TEST_F(EventDispatcherTest, EmptyHandlerIsRefusedWithAnError) {
    LogCapture log;
    // Refused when it is added, so the mistake is reported where it is made and not at some later
    // dispatch.
    dispatcher.AddListener(EventType::SEARCH_CHANGE, EventDispatcher::Handler(), 0);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
    EXPECT_EQ(log.Entries()[0].text,
              "PriorityEventDispatcher::AddListener : (SEARCH_CHANGE, empty handler) refused");
    EXPECT_NO_THROW(Dispatched());  // an empty handler would throw std::bad_function_call
}

// A key type of the tests' own, so that making dispatcher objects leaves the game's alone.
enum class Channel { Left, Right };
std::string ToString(Channel channel) {
    return channel == Channel::Left ? "Left" : "Right";
}
// Offers the two operations that EventTypeComparer has, equality and an integer hash, for use as
// the dispatcher's third template argument.
struct ChannelComparer {
    bool Equals(Channel x, Channel y) const { return x == y; }
    int GetHashCode(Channel t) const { return static_cast<int>(t); }
};
using ChannelDispatcher = PriorityEventDispatcher<Channel, int, ChannelComparer>;

struct ChannelProbe {
    std::vector<int> received;
    void OnEvent(Channel, const int& data) { received.push_back(data); }
    ChannelDispatcher::Handler Handler() {
        return ChannelDispatcher::Handler::Bind(this, &ChannelProbe::OnEvent);
    }
};

// Listeners live in one map for all dispatchers of the same type, while the pause flag belongs to
// each object. Constructing another dispatcher empties that map, even for objects that already
// exist, so listeners have to be added after the last construction.
TEST(PriorityEventDispatcher, ObjectsShareOneMapThatEachConstructionStartsAfresh) {
    ChannelProbe probe;
    ChannelDispatcher first;
    first.AddListener(Channel::Left, probe.Handler(), 0);
    ChannelDispatcher second;  // discards what was registered through the first
    first.Dispatch(Channel::Left, 1);
    EXPECT_TRUE(probe.received.empty());

    second.AddListener(Channel::Left, probe.Handler(), 0);
    first.Dispatch(Channel::Left, 2);  // seen through either object
    // Nothing listens to Right, so just the 2 sent to Left arrives.
    second.Dispatch(Channel::Right, 3);
    EXPECT_EQ(probe.received, (std::vector<int>{2}));

    second.SetPaused(true);  // pausing belongs to the object
    // Pausing the second object does not stop the first, although both use the same listeners.
    first.Dispatch(Channel::Left, 4);
    EXPECT_EQ(probe.received, (std::vector<int>{2, 4}));
    // The map is shared and would otherwise keep a handler pointing at the local probe after the
    // test.
    first.RemoveAllListeners();
}

TEST(PriorityEventDispatcher, SelfTestLogsEachInsertionAndTheSortedList) {
    // The self-test draws its priorities from the shared generator. Seeding it alike here and
    // before the self-test lets the test draw the same hundred numbers in advance.
    engine::Random::Seed(5);
    std::vector<int> priorities;
    for (int i = 0; i < 100; ++i) {
        // Count, range and order of the draws must match those of the self-test, or the expected
        // text no longer fits.
        priorities.push_back(engine::Random::Range(0, 200));
    }
    // Ascending, as the dispatcher keeps its listeners. Equal priorities print alike, so their
    // order among themselves does not matter.
    std::sort(priorities.begin(), priorities.end());
    std::string expected = "True - ";
    for (const int priority : priorities) {
        expected += "[Listener: Priority=";
        expected += std::to_string(priority);
        // The space follows each entry, the last one included, so the expected text ends in a
        // space.
        expected += "] ";
    }

    LogCapture log;
    engine::Random::Seed(5);
    EventDispatcher::Test();
    // One line for each of the 100 insertions, then one with the whole sorted list.
    ASSERT_EQ(log.Entries().size(), 101u);
    for (std::size_t i = 0; i < 100; ++i) {
        EXPECT_EQ(log.Entries()[i].level, LogLevel::Info);
        EXPECT_EQ(log.Entries()[i].text, "Consistent ? True") << "line " << i;
    }
    EXPECT_EQ(log.Entries()[100].level, LogLevel::Info);
    EXPECT_EQ(log.Entries()[100].text, expected);
}

}  // namespace
