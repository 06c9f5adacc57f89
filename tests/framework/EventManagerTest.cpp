// Named events: registration order, duplicates, the made and forwarded records, and life
// without a manager.
#include "framework/EventManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "flow/GeneralOptions.h"

namespace {

using Zarn::Events::BaseEvent;
using Zarn::Events::EventAction;
using Zarn::Events::EventManager;

/// A listener that writes its name into a shared call log and keeps the last record.
class NamedEventProbe {
  public:
    NamedEventProbe(std::string name, std::vector<std::string>& calls)
        : name(std::move(name)), calls(&calls) {}

    // The call is logged and the record copied before the reaction runs. A reaction that throws or
    // changes the registrations therefore still leaves a trace of this call, and last stays
    // readable after the trigger has ended.
    void OnEvent(const BaseEvent& e) {
        calls->push_back(name);
        last = e;
        if (reaction) {
            reaction();
        }
    }
    void OnOther(const BaseEvent&) { calls->push_back(name + " other"); }
    // Builds a new action on each call. Tests can still stop a listener with it, because actions
    // with the same object and method compare equal.
    EventAction Action() { return EventAction::Of<&NamedEventProbe::OnEvent>(*this); }

    std::string name;
    std::vector<std::string>* calls;  // the test's log; outlives the probe
    std::optional<BaseEvent> last;
    std::function<void()> reaction;  // run inside the call, after it is logged
};

// Gives each test its own loop and world with the "WithManager" scene loaded, so a manager is
// there before the first StartListening. Three probes write into one shared log, which makes the
// order of calls across listeners visible. "Plain" is the scene to load when a test needs the
// manager gone.
class EventManagerTest : public ::testing::Test {
  protected:
    EventManagerTest() {
        world.RegisterScene("Plain", [](engine::Scene& scene) { scene.CreateObject("plain"); });
        world.RegisterScene("WithManager", [](engine::Scene& scene) {
            scene.CreateObject("events").AddComponent<EventManager>();
        });
        world.LoadScene("WithManager");
    }

    // Looks the manager up anew each time, because loading a scene replaces it and a stored
    // reference would dangle. Call it only while an object named "events" with a manager exists,
    // as neither pointer is checked.
    EventManager& Manager() { return *world.Find("events")->GetComponent<EventManager>(); }

    // The order of these members matters: world is taken from loop, and the probes keep the
    // address of calls, so each has to be declared after what it uses.
    engine::GameLoop loop;
    engine::World& world = loop.GetWorld();
    std::vector<std::string> calls;
    NamedEventProbe a{"A", calls};
    NamedEventProbe b{"B", calls};
    NamedEventProbe c{"C", calls};
};

TEST_F(EventManagerTest, ListenersRunInRegistrationOrderAndStopOneAtATime) {
    for (NamedEventProbe* probe : {&a, &b, &c}) {
        EventManager::StartListening("score", probe->Action());
    }
    Manager().TriggerEvent("score", 1);
    EventManager::StopListening("score", a.Action());  // a fresh action equals the first
    Manager().TriggerEvent("score", 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "C", "B", "C"}));
}

TEST_F(EventManagerTest, ADuplicateRunsTwiceAndNeedsTwoStops) {
    // The order A, B, A shows that a duplicate keeps a place of its own instead of joining the
    // earlier one.
    EventManager::StartListening("score", a.Action());
    EventManager::StartListening("score", b.Action());
    EventManager::StartListening("score", a.Action());
    Manager().TriggerEvent("score", 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "A"}));

    calls.clear();
    // B, A is left after this stop. Had the later registration gone instead, the log would read A,
    // B.
    EventManager::StopListening("score", a.Action());  // the first registration goes
    Manager().TriggerEvent("score", 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"B", "A"}));
}

TEST_F(EventManagerTest, NamesAreExactAndUnknownOnesDoNothing) {
    EventManager::StartListening("Score", a.Action());
    // The capture spans the triggers and stops below, so the last check shows that unknown names
    // and listeners pass without any log entry.
    engine::LogCapture log;
    Manager().TriggerEvent("score", 1);
    Manager().TriggerEvent("never", 1);
    EventManager::StopListening("never", a.Action());
    EventManager::StopListening("Score", b.Action());  // not registered there
    // The same object with another method is another listener.
    EventManager::StopListening("Score", EventAction::Of<&NamedEventProbe::OnOther>(a));
    // The exact name still reaches A, and only once: neither the lower-case trigger nor the three
    // stops that did not match touched its registration.
    Manager().TriggerEvent("Score", 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(EventManagerTest, TheManagerMakesRecordsWithItsParameterAndOptionalTime) {
    // Held by a shared pointer so that the test can check below that the record carries this same
    // object and not an equal copy.
    auto options = std::make_shared<GeneralOptions>(GeneralOptions::Create("level", 3));
    engine::GameObject& thing = world.CreateObject("thing");
    struct Case {
        const char* name;
        std::function<void(EventManager&)> trigger;
        bool timed;
        int32_t intParam;
        float floatParam;
        std::string stringParam;
        bool carriesObject;
        bool carriesOptions;
    };
    // One row for each kind of parameter, untimed and then timed. All go through the same two
    // method names, so the rows also check that each argument type picks its own overload.
    // Parameters a row does not pass have to stay zero, empty or null.
    const Case cases[] = {
        {"int", [](EventManager& m) { m.TriggerEvent("e", 5); }, false, 5, 0, "", false, false},
        {"float", [](EventManager& m) { m.TriggerEvent("e", 2.5f); }, false, 0, 2.5f, "", false,
         false},
        {"text", [](EventManager& m) { m.TriggerEvent("e", "hi"); }, false, 0, 0, "hi", false,
         false},
        {"object", [&](EventManager& m) { m.TriggerEvent("e", &thing); }, false, 0, 0, "", true,
         false},
        {"options", [&](EventManager& m) { m.TriggerEvent("e", options); }, false, 0, 0, "", false,
         true},
        {"timed int", [](EventManager& m) { m.TriggerTimedEvent("e", 5); }, true, 5, 0, "", false,
         false},
        {"timed float", [](EventManager& m) { m.TriggerTimedEvent("e", 2.5f); }, true, 0, 2.5f, "",
         false, false},
        {"timed text", [](EventManager& m) { m.TriggerTimedEvent("e", "hi"); }, true, 0, 0, "hi",
         false, false},
        {"timed object", [&](EventManager& m) { m.TriggerTimedEvent("e", &thing); }, true, 0, 0, "",
         true, false},
        {"timed options", [&](EventManager& m) { m.TriggerTimedEvent("e", options); }, true, 0, 0,
         "", false, true},
    };
    EventManager::StartListening("e", a.Action());
    // Two ticks of different length tell the game clock from the length of the last frame: 0.25 +
    // 0.5 = 0.75, while the last frame alone is 0.5.
    loop.Tick(0.25);
    loop.Tick(0.5);  // the game clock reads 0.75
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this reset a trigger that reached nobody would be judged by the record of the
        // row before.
        a.last.reset();
        c.trigger(Manager());
        ASSERT_TRUE(a.last.has_value());
        const BaseEvent& e = *a.last;
        EXPECT_EQ(e.type, "e");
        // An untimed record holds 0 although the clock already reads 0.75, so a time of 0 does not
        // mean that the event came at the start of the game.
        EXPECT_FLOAT_EQ(e.time, c.timed ? 0.75f : 0.0f);
        EXPECT_EQ(e.intParam, c.intParam);
        EXPECT_FLOAT_EQ(e.floatParam, c.floatParam);
        EXPECT_EQ(e.stringParam, c.stringParam);
        // The reference carries its type, and As gives null when it is empty, so rows without an
        // object compare with null.
        EXPECT_EQ(e.objectParam.As<engine::GameObject>(), c.carriesObject ? &thing : nullptr);
        EXPECT_EQ(e.generalOptionsParam.get(), c.carriesOptions ? options.get() : nullptr);
        EXPECT_EQ(e.sender.As<EventManager>(), &Manager());
        // For a record the manager makes itself, sender and origin are the same. They part only
        // when a record is forwarded.
        EXPECT_EQ(e.origin, e.sender);
    }
}

TEST_F(EventManagerTest, ForwardingChangesTheSenderOnlyAndLeavesTheRecord) {
    engine::GameObject& raiser = world.CreateObject("raiser");
    const BaseEvent raised =
        BaseEvent::Create("hit", 1.5f, &raiser, &raiser, 7, 0.5f, "x", &raiser, nullptr);
    EventManager::StartListening("hit", a.Action());
    // The manager enters itself as the sender, while the origin still names the object that first
    // raised the event.
    Manager().ForwardTriggerEvent(raised);

    ASSERT_TRUE(a.last.has_value());
    EXPECT_EQ(a.last->sender.As<EventManager>(), &Manager());
    EXPECT_EQ(a.last->origin.As<engine::GameObject>(), &raiser);
    EXPECT_FLOAT_EQ(a.last->time, 1.5f);
    EXPECT_EQ(a.last->intParam, 7);
    EXPECT_EQ(a.last->stringParam, "x");
    // The sender in the record passed in is unchanged, so the forwarded one has to be a copy.
    EXPECT_EQ(raised.sender.As<engine::GameObject>(), &raiser);
}

TEST_F(EventManagerTest, ClassWideTriggerPassesTheRecordUnderTheNameGiven) {
    engine::GameObject& raiser = world.CreateObject("raiser");
    const BaseEvent e = BaseEvent::CreateTimedSimple("other", &raiser, 1, 2.0f, "t", {});
    EventManager::StartListening("asked", a.Action());
    EventManager::StartListening("other", b.Action());
    // The name given decides who is called, not the type in the record: "asked" reaches A although
    // the record says "other". The next call gives no name, so the record's own type is used and
    // reaches B.
    EventManager::TriggerEvent("asked", e);
    EventManager::TriggerEvent(e);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(a.last->type, "other");  // unchanged, whatever name it went out under
    EXPECT_EQ(a.last->sender.As<engine::GameObject>(), &raiser);
    EXPECT_EQ(a.last->sender.As<EventManager>(), nullptr);  // only as the class given
    EXPECT_EQ(BaseEvent::CreateOptions("o", &raiser, nullptr).generalOptionsParam, nullptr);
}

TEST_F(EventManagerTest, ATriggerCallsTheListenersRegisteredWhenItBegan) {
    EventManager::StartListening("e", a.Action());
    EventManager::StartListening("e", b.Action());
    // Changes the list in the middle of a trigger. B is stopped before its turn but still runs,
    // and C has to wait for the next trigger, so the first log is A, B and the second A, C.
    a.reaction = [this] {
        EventManager::StopListening("e", b.Action());
        EventManager::StartListening("e", c.Action());
    };
    Manager().TriggerEvent("e", 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
    // Left in place, the reaction would register C once more during the second trigger.
    a.reaction = nullptr;
    calls.clear();
    Manager().TriggerEvent("e", 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "C"}));
}

TEST_F(EventManagerTest, AThrowingListenerEndsTheTriggerAndReachesTheCaller) {
    EventManager::StartListening("e", a.Action());
    EventManager::StartListening("e", b.Action());
    // A logs its call before it throws, so the log holds A; B was next in line and is not reached.
    a.reaction = [] { throw std::runtime_error("listener failed"); };
    EXPECT_THROW(Manager().TriggerEvent("e", 1), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
}

TEST_F(EventManagerTest, WithoutAManagerEveryUseLogsOnceAndTheNextSceneStartsEmpty) {
    // This registration belongs to the first manager and goes with it when "Plain" loads.
    EventManager::StartListening("e", a.Action());
    ASSERT_TRUE(world.LoadScene("Plain"));
    engine::LogCapture log;
    EventManager::StopListening("e", a.Action());  // the manager is gone: silent
    EXPECT_TRUE(log.Entries().empty());

    EventManager::StartListening("e", a.Action());
    EventManager::TriggerEvent(BaseEvent::CreateSimple("e", {}, 0, 0, "", {}));
    EXPECT_EQ(EventManager::instance(), nullptr);
    // One entry each for StartListening, the class-wide TriggerEvent and instance(). Stopping
    // added none, which lets listeners sign off late without noise.
    ASSERT_EQ(log.Entries().size(), 3u);
    for (const engine::LogEntry& entry : log.Entries()) {
        EXPECT_EQ(entry.level, engine::LogLevel::Error);
        EXPECT_NE(entry.text.find("EventManager::instance : "), std::string::npos);
    }

    ASSERT_TRUE(world.LoadScene("WithManager"));
    // Drops the three errors from above, so that the last check speaks only for the time with the
    // new manager.
    log.Clear();
    Manager().TriggerEvent("e", 1);
    EXPECT_TRUE(calls.empty());  // nothing registered before reached the new manager
    EXPECT_EQ(EventManager::instance(), &Manager());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(EventManagerTest, ACopiedManagerStartsWithoutTheOriginalsRegistrations) {
    EventManager::StartListening("e", a.Action());
    engine::GameObject& original = *world.Find("events");
    // Copied while A is still registered; otherwise there would be nothing that the copy could
    // wrongly take over.
    engine::GameObject& copy = world.Instantiate(original);
    engine::GameObject::Destroy(original);
    // Lets the destroyed original go, so that instance() has only the copy to return.
    loop.Tick(0.0);

    EventManager* manager = EventManager::instance();
    ASSERT_EQ(manager, copy.GetComponent<EventManager>());
    manager->TriggerEvent("e", 1);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
