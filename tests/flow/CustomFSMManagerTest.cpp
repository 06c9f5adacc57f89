// State changes, nested changes, the update step and its drivers, and unknown states.
#include "flow/CustomFSMManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "TestStates.h"
#include "engine/core/GameLoop.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/log/Log.h"
#include "flow/StateMachineChangeDelegate.h"

namespace flow_test {
namespace {

using Machine = CustomFSMManager<Stage>;

/// Only the start of a game has handlers; they record what they were given.
class StartOnly : public StateHandlerOwner {
  public:
    explicit StartOnly(Journal& journal) : journal(&journal) {}
    // The table holds member pointers and no instance, so one static table, built on the first
    // call, serves all objects of the class.
    const HandlerTable& StateHandlers() const override {
        static const HandlerTable table({
            {"StateMachineEnter_StartGame", &StartOnly::StateMachineEnter_StartGame},
            {"StateMachineExit_StartGame", &StartOnly::StateMachineExit_StartGame},
        });
        return table;
    }

    // Keeps the address it was given, not a copy, so a test can check that the very same bag
    // reached the handler, or that null did.
    const GeneralOptions* lastOptions = nullptr;

  private:
    // Private on purpose: the table reaches handlers whatever their access.
    void StateMachineEnter_StartGame(Stage previous, const GeneralOptions* options) {
        journal->push_back("enter StartGame from " + Name(previous));
        lastOptions = options;
    }
    void StateMachineExit_StartGame(Stage next, const GeneralOptions* options) {
        journal->push_back("exit StartGame to " + Name(next));
        lastOptions = options;
    }

    Journal* journal;
};

class CustomFSMManagerTest : public ::testing::Test {
  protected:
    // Declaration order matters here: members are initialized from top to bottom, and the object
    // comes from the loop's world, as the machine comes from the object.
    engine::GameLoop loop;
    engine::GameObject& object = loop.GetWorld().CreateObject("Manager");
    Machine& fsm = object.AddComponent<Machine>();
    Journal journal;
};

TEST_F(CustomFSMManagerTest, ChangesRunTheOldStatesExitThenTheNewStatesEntry) {
    StartOnly owner(journal);
    fsm.Initialize(owner, false);
    EXPECT_EQ(fsm._state, Stage::Entry);
    GeneralOptions options = GeneralOptions::Create("isSavedGame", false);

    fsm.StateMachineChange(Stage::StartGame, &options);
    // Entry has no exit handler in the table, so leaving it adds no line; only the entry into
    // StartGame is recorded.
    EXPECT_EQ(journal, Journal{"enter StartGame from Entry"});
    EXPECT_EQ(owner.lastOptions, &options);

    fsm.StateMachineChange(Stage::CreateNextLevel, nullptr);
    EXPECT_EQ(journal,
              (Journal{"enter StartGame from Entry", "exit StartGame to CreateNextLevel"}));
    // The exit handler gets the options of the change that leaves the state, here null, and not
    // those StartGame was entered with.
    EXPECT_EQ(owner.lastOptions, nullptr);
    EXPECT_EQ(fsm._state, Stage::CreateNextLevel);
    // The integer field follows the enumerator's own value: CreateNextLevel is 7.
    EXPECT_EQ(fsm.state, 7);
}

// A change to the state already held is not skipped: it leaves the state and enters it again, with
// StartGame given as both next and previous.
TEST_F(CustomFSMManagerTest, ChangingToTheCurrentStateRunsBothHandlers) {
    StartOnly owner(journal);
    fsm.Initialize(owner, false);
    fsm.StateMachineChange(Stage::StartGame, nullptr);
    fsm.StateMachineChange(Stage::StartGame, nullptr);
    EXPECT_EQ(journal, (Journal{"enter StartGame from Entry", "exit StartGame to StartGame",
                                "enter StartGame from StartGame"}));
}

TEST_F(CustomFSMManagerTest, InitializeStartsInTheLowestValueWithoutEnteringIt) {
    class RedEntry : public StateHandlerOwner {
      public:
        const HandlerTable& StateHandlers() const override {
            // Handlers are found by the string in the table, so the method itself may have any
            // name. This one would count if starting in Red ran its entry handler.
            static const HandlerTable table({{"StateMachineEnter_Red", &RedEntry::Enter}});
            return table;
        }
        void Enter(Light, const GeneralOptions*) { ++entered; }
        int entered = 0;
    };
    auto& lights = object.AddComponent<CustomFSMManager<Light>>();
    RedEntry owner;
    lights.Initialize(owner, false);
    // Green is declared first with 5, but Red has -1, so the start state follows the values and
    // not the order of declaration.
    EXPECT_EQ(lights._state, Light::Red);
    EXPECT_EQ(lights.state, -1);
    EXPECT_EQ(lights.currentStateTime, 0.0f);
    EXPECT_EQ(owner.entered, 0);
    // Each lookup has a slot for each of the three lights, although just one handler is
    // registered; a state without a handler still has an entry.
    EXPECT_EQ(lights.enterLookup.size(), 3u);
    EXPECT_EQ(lights.exitLookup.size(), 3u);
    EXPECT_EQ(lights.updateLookup.size(), 3u);
}

/// Drives the machine as the game manager does: attached to its own object, changed only
/// through its delegate. Leaving a level goes on to the next one from inside the handlers.
class LevelFlow : public engine::Component, public StateHandlerOwner {
  public:
    explicit LevelFlow(Journal& journal) : journal(&journal) {}

    void Begin() {
        // The object already carries the fixture's machine, which this test leaves uninitialized,
        // so this flow works on a second one of its own.
        fsm = &Object().AddComponent<Machine>();
        fsm->Initialize(*this, false);
        // The lambda captures this and reads fsm when called, so the component must outlive the
        // delegate's use.
        StateMachineChange = [this](Stage next, const GeneralOptions* options) {
            fsm->StateMachineChange(next, options);
        };
    }

    const HandlerTable& StateHandlers() const override {
        static const HandlerTable table({
            {"StateMachineEnter_EndLevel", &LevelFlow::StateMachineEnter_EndLevel},
            {"StateMachineExit_EndLevel", &LevelFlow::StateMachineExit_EndLevel},
            {"StateMachineEnter_CreateNextLevel", &LevelFlow::StateMachineEnter_CreateNextLevel},
            {"StateMachineExit_CreateNextLevel", &LevelFlow::StateMachineExit_CreateNextLevel},
            {"StateMachineEnter_EnterLevel", &LevelFlow::StateMachineEnter_EnterLevel},
        });
        return table;
    }

    // Null until Begin runs. The delegate below is assigned there too, so no change may be
    // requested through it earlier.
    Machine* fsm = nullptr;
    StateMachineChangeDelegate<Stage> StateMachineChange;

  private:
    void StateMachineEnter_EndLevel(Stage, const GeneralOptions*) {
        journal->push_back("EndLevel begins");
        // This call returns only after the whole nested chain has run, because CreateNextLevel's
        // entry handler requests EnterLevel in turn. That is why the next line already reads
        // EnterLevel as the current state.
        StateMachineChange(Stage::CreateNextLevel, nullptr);
        journal->push_back("EndLevel ends in " + Name(fsm->_state));
    }
    void StateMachineExit_EndLevel(Stage next, const GeneralOptions*) {
        journal->push_back("exit EndLevel to " + Name(next));
    }
    void StateMachineEnter_CreateNextLevel(Stage previous, const GeneralOptions*) {
        journal->push_back("CreateNextLevel begins after " + Name(previous));
        StateMachineChange(Stage::EnterLevel, nullptr);
        journal->push_back("CreateNextLevel ends");
    }
    void StateMachineExit_CreateNextLevel(Stage next, const GeneralOptions*) {
        journal->push_back("exit CreateNextLevel to " + Name(next));
    }
    void StateMachineEnter_EnterLevel(Stage previous, const GeneralOptions*) {
        journal->push_back("EnterLevel after " + Name(previous));
    }

    Journal* journal;
};

// The machine must store the new state before it calls the entry handler. Otherwise the nested
// request from EndLevel would still leave Entry, and the line "exit EndLevel to CreateNextLevel"
// could not appear. The entry handlers nest like ordinary calls: EndLevel begins first and ends
// last.
TEST_F(CustomFSMManagerTest, AChangeInsideAnEntryHandlerCompletesBeforeTheHandlerGoesOn) {
    LevelFlow& flow = object.AddComponent<LevelFlow>(journal);
    flow.Begin();
    flow.StateMachineChange(Stage::EndLevel, nullptr);
    EXPECT_EQ(journal, (Journal{
                           "EndLevel begins",
                           "exit EndLevel to CreateNextLevel",
                           "CreateNextLevel begins after EndLevel",
                           "exit CreateNextLevel to EnterLevel",
                           "EnterLevel after CreateNextLevel",
                           "CreateNextLevel ends",
                           "EndLevel ends in EnterLevel",
                       }));
    // The outer changes write nothing to the state once their handlers return; otherwise it would
    // fall back from 3 to 7 or 4.
    EXPECT_EQ(flow.fsm->state, 3);
}

/// Holds the clock in EnterLevel while asked to; no other state has an update handler.
class Clock : public StateHandlerOwner {
  public:
    const HandlerTable& StateHandlers() const override {
        static const HandlerTable table({
            {"StateMachineUpdate_EnterLevel", &Clock::StateMachineUpdate_EnterLevel},
        });
        return table;
    }
    // Returning true holds the state clock, and false lets it advance. The handler gets the time
    // step in both cases, so seen keeps growing while the clock stands still.
    bool StateMachineUpdate_EnterLevel(float deltaTime) {
        seen += deltaTime;
        return hold;
    }
    bool hold = false;
    float seen = 0.0f;
};

TEST_F(CustomFSMManagerTest, UpdateAdvancesTheStateClockUnlessTheHandlerHoldsIt) {
    Clock owner;
    fsm.Initialize(owner, false);
    fsm.StateMachineUpdate(0.5f);  // Entry: the no-op keeps the clock running
    EXPECT_FLOAT_EQ(fsm.currentStateTime, 0.5f);

    // A change sets the clock back to zero, so the 0.5 gathered in Entry does not carry over.
    fsm.StateMachineChange(Stage::EnterLevel, nullptr);
    EXPECT_EQ(fsm.currentStateTime, 0.0f);
    fsm.StateMachineUpdate(0.25f);
    owner.hold = true;
    fsm.StateMachineUpdate(1.0f);
    // Only the 0.25 step counted for the clock, as the 1.0 step was held, while the handler saw
    // both: 0.25 + 1.0 = 1.25.
    EXPECT_FLOAT_EQ(fsm.currentStateTime, 0.25f);
    EXPECT_FLOAT_EQ(owner.seen, 1.25f);
}

TEST_F(CustomFSMManagerTest, EitherTheEngineOrAnOutsideDriverRunsTheUpdateStep) {
    Clock owner;
    Machine& selfDriven = fsm;
    Machine& outsideDriven = object.AddComponent<Machine>();
    // The second argument picks the driver and ends up in autoUpdate. Both machines can share one
    // owner because they stay in Entry, for which Clock has no handler.
    selfDriven.Initialize(owner, true);
    outsideDriven.Initialize(owner, false);
    EXPECT_TRUE(selfDriven.autoUpdate);
    EXPECT_FALSE(outsideDriven.autoUpdate);

    engine::HeadlessDriver(loop).RunFrames(2);
    const float twoTicks = 2 * static_cast<float>(engine::HeadlessDriver::kDefaultStep);
    // Two frames advance the machine that the engine drives by two steps and leave the other at
    // zero.
    EXPECT_FLOAT_EQ(selfDriven.currentStateTime, twoTicks);
    EXPECT_EQ(outsideDriven.currentStateTime, 0.0f);

    // A direct call on the engine-driven machine is ignored, so its clock cannot advance twice for
    // one frame. The same call on the other machine is its only source of time.
    selfDriven.StateMachineUpdate(1.0f);
    outsideDriven.StateMachineUpdate(1.0f);
    EXPECT_FLOAT_EQ(selfDriven.currentStateTime, twoTicks);
    EXPECT_FLOAT_EQ(outsideDriven.currentStateTime, 1.0f);
}

TEST_F(CustomFSMManagerTest, UpdatesDoNothingBeforeInitialize) {
    engine::LogCapture log;  // the engine logs what escapes a frame's update
    engine::HeadlessDriver(loop).RunFrames(1);
    // The direct call has no frame around it to catch an exception, so anything thrown here would
    // fail the test by itself.
    fsm.StateMachineUpdate(1.0f);
    EXPECT_EQ(fsm.currentStateTime, 0.0f);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(CustomFSMManagerTest, AStateOutsideTheEnumerationIsRejectedBeforeAnyHandlerRuns) {
    StartOnly owner(journal);
    fsm.Initialize(owner, false);
    fsm.StateMachineChange(Stage::StartGame, nullptr);
    journal.clear();
    // A scoped enumeration has int as its underlying type by default, so 42 is a valid value of
    // Stage even though no enumerator has it.
    const auto unknown = static_cast<Stage>(42);

    struct Case {
        std::function<void()> request;
        std::string message;
    };
    const Case cases[] = {
        {[&] { fsm.StateMachineChange(unknown, nullptr); },
         "CustomFSMManager::StateMachineExit unknown state 42"},
        {[&] { fsm.StateMachineEnter(unknown, nullptr); },
         "CustomFSMManager::StateMachineEnter unknown state 42"},
    };
    for (const Case& c : cases) {
        try {
            c.request();
            // This failure is not fatal, so the loop still goes on to the other case. An exception
            // of another type is not caught here and fails the test.
            ADD_FAILURE() << "no exception for " << c.message;
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
    // StartGame does have an exit handler, so an empty journal shows that the target was checked
    // before that handler could run.
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(fsm._state, Stage::StartGame);
    EXPECT_EQ(fsm.state, 2);
}

}  // namespace
}  // namespace flow_test
