// Finding handlers by name along an owner's class chain, and handlers that do not fit.
#include <gtest/gtest.h>

#include <stdexcept>

#include "TestStates.h"
#include "engine/core/GameLoop.h"
#include "engine/log/Log.h"
#include "flow/CustomFSMManager.h"

namespace flow_test {
namespace {

using Machine = CustomFSMManager<Stage>;

/// Stands for the game manager: shared handlers for the start and the end of a game.
class BaseManager : public StateHandlerOwner {
  public:
    explicit BaseManager(Journal& journal) : journal(&journal) {}
    const HandlerTable& StateHandlers() const override {
        static const HandlerTable table({
            {"StateMachineEnter_StartGame", &BaseManager::StateMachineEnter_StartGame},
            {"StateMachineEnter_EndGame", &BaseManager::StateMachineEnter_EndGame},
        });
        return table;
    }
    void StateMachineEnter_StartGame(Stage, const GeneralOptions*) {
        journal->push_back("base StartGame");
    }
    void StateMachineEnter_EndGame(Stage, const GeneralOptions*) {
        journal->push_back("base EndGame");
    }

  protected:
    Journal* journal;
};

/// A mode with its own start, which hides the base's.
class SurvivalLike : public BaseManager {
  public:
    using BaseManager::BaseManager;
    const HandlerTable& StateHandlers() const override {
        // The base's table is passed in as the place to go on searching when a name is not found
        // here. The call must be qualified: a plain StateHandlers() would dispatch back to this
        // override while its static table is still being built.
        static const HandlerTable table(
            BaseManager::StateHandlers(),
            {
                {"StateMachineEnter_StartGame", &SurvivalLike::StateMachineEnter_StartGame},
            });
        return table;
    }
    void StateMachineEnter_StartGame(Stage, const GeneralOptions*) {
        journal->push_back("survival StartGame");
    }
};

/// A mode that declares no handlers of its own.
class PlainMode : public BaseManager {
  public:
    using BaseManager::BaseManager;
};

class HandlerLookupTest : public ::testing::Test {
  protected:
    // Each call adds a new machine, so the handlers looked up belong to the owner passed in. The
    // journal is shared by the whole fixture and returned as a copy, so a test that runs two
    // owners must clear it in between.
    Journal Run(StateHandlerOwner& owner) {
        Machine& fsm = object.AddComponent<Machine>();
        fsm.Initialize(owner, false);
        fsm.StateMachineChange(Stage::StartGame, nullptr);
        fsm.StateMachineChange(Stage::EndGame, nullptr);
        return journal;
    }

    engine::GameLoop loop;
    engine::GameObject& object = loop.GetWorld().CreateObject("Manager");
    Journal journal;
};

TEST_F(HandlerLookupTest, TheMostDerivedClassWithAHandlerOfThatNameProvidesIt) {
    SurvivalLike survival(journal);
    // StartGame is found in the derived table and the base's version does not run as well. EndGame
    // is missing there, so the search goes on to the base table.
    EXPECT_EQ(Run(survival), (Journal{"survival StartGame", "base EndGame"}));
    journal.clear();
    PlainMode plain(journal);
    // PlainMode does not override StateHandlers, so the virtual call gives the base's table
    // directly.
    EXPECT_EQ(Run(plain), (Journal{"base StartGame", "base EndGame"}));
}

TEST_F(HandlerLookupTest, AMissingHandlerIsNoneAndSilent) {
    engine::LogCapture log;
    BaseManager owner(journal);
    // A missing name gives null here and an empty delegate from CreateDelegate. It is a normal
    // case, as most states need no handler, and so nothing is logged.
    EXPECT_EQ(Machine::GetMethodRecursive(owner, "StateMachineEnter_Matching"), nullptr);
    EXPECT_FALSE(
        Machine::CreateDelegate<Machine::StateHandler>(owner, "StateMachineEnter_Matching"));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(HandlerLookupTest, AnOwnerWithoutATableRunsEveryStateOnTheNoop) {
    // Without an override, the default StateHandlers of the interface is used, and it has to work
    // for lookups too.
    struct NoHandlers : StateHandlerOwner {};
    engine::LogCapture log;
    NoHandlers owner;
    Machine& fsm = object.AddComponent<Machine>();
    fsm.Initialize(owner, false);

    fsm.StateMachineChange(Stage::StartGame, nullptr);
    fsm.StateMachineUpdate(0.5f);
    EXPECT_EQ(fsm._state, Stage::StartGame);
    // The update no-op must let the clock run; one that held it would leave this at zero.
    EXPECT_FLOAT_EQ(fsm.currentStateTime, 0.5f);
    EXPECT_EQ(Machine::GetMethodRecursive(owner, "StateMachineEnter_StartGame"), nullptr);
    EXPECT_TRUE(log.Entries().empty());
}

/// Methods registered under handler names whose signatures do not fit their kind.
class Misfit : public StateHandlerOwner {
  public:
    explicit Misfit(Journal& journal) : journal(&journal) {}
    const HandlerTable& StateHandlers() const override {
        // Building the table accepts methods of any of these signatures. Whether one fits the kind
        // named in its key is checked later, when the machine is initialized.
        static const HandlerTable table({
            {"StateMachineEnter_StartGame", &Misfit::OtherEnumeration},
            {"StateMachineExit_StartGame", &Misfit::WritableOptions},
            {"StateMachineUpdate_StartGame", &Misfit::ReturnsNothing},
            {"StateMachineEnter_EndGame", &Misfit::UpdateShaped},
        });
        return table;
    }

  private:
    void OtherEnumeration(Light, const GeneralOptions*) { journal->push_back("OtherEnumeration"); }
    // Differs from a proper exit handler only in the missing const on the options, which is enough
    // to be refused.
    void WritableOptions(Stage, GeneralOptions*) { journal->push_back("WritableOptions"); }
    void ReturnsNothing(float) { journal->push_back("ReturnsNothing"); }
    // This would be a proper update handler; it misfits because it is registered under an entry
    // name.
    bool UpdateShaped(float) {
        journal->push_back("UpdateShaped");
        return true;
    }

    Journal* journal;
};

TEST_F(HandlerLookupTest, AHandlerThatDoesNotFitItsKindIsLoggedAndReplacedByTheNoop) {
    engine::LogCapture log;
    Misfit owner(journal);
    Machine& fsm = object.AddComponent<Machine>();
    fsm.Initialize(owner, false);

    std::vector<std::string> errors;
    // The log is read before any state change, so all four errors must come from Initialize, one
    // for each misfit, in exactly the order listed below.
    for (const engine::LogEntry& entry : log.Entries()) {
        EXPECT_EQ(entry.level, engine::LogLevel::Error);
        errors.push_back(entry.text);
    }
    const std::string prefix = "CustomFSMManager::CreateDelegate method not compatible ";
    EXPECT_EQ(errors, (std::vector<std::string>{
                          prefix + "StateMachineEnter_StartGame",
                          prefix + "StateMachineExit_StartGame",
                          prefix + "StateMachineUpdate_StartGame",
                          prefix + "StateMachineEnter_EndGame",
                      }));

    fsm.StateMachineChange(Stage::StartGame, nullptr);
    fsm.StateMachineUpdate(0.5f);
    // The refused update method returns void; the clock still advances because the no-op stands in
    // for it.
    EXPECT_FLOAT_EQ(fsm.currentStateTime, 0.5f);
    fsm.StateMachineChange(Stage::EndGame, nullptr);
    // Each misfit would write its name if called, so an empty journal shows that none ran in
    // either change or in the update.
    EXPECT_TRUE(journal.empty());
}

TEST(HandlerTableTest, RegisteringANameTwiceIsRejected) {
    struct Twice : StateHandlerOwner {
        const HandlerTable& StateHandlers() const override {
            // The constructor throws during the first call, so the exception leaves through
            // StateHandlers itself, with no machine involved. A static whose initialization throws
            // stays uninitialized, and a further call would try again.
            static const HandlerTable table({
                {"StateMachineEnter_Entry", &Twice::Enter},
                {"StateMachineEnter_Entry", &Twice::Enter},
            });
            return table;
        }
        void Enter(Stage, const GeneralOptions*) {}
    };
    Twice owner;
    try {
        owner.StateHandlers();
        ADD_FAILURE() << "a name registered twice was accepted";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(),
                     "HandlerTable: handler registered twice: StateMachineEnter_Entry");
    }
}

}  // namespace
}  // namespace flow_test
