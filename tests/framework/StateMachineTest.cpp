/*
 * Checks a state machine whose labels may be enums, numbers or strings, and whose states are
 * callbacks, state objects or nested machines. Callbacks write short entries into a journal that
 * is compared as a whole, so order counts as much as presence. The order to keep is stop of the
 * old state, start of the new one, then the change event. A label has to be added before it is
 * entered, and until the first change there is no current state.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/fsm/StateMachine.h"

using namespace Quorix::Framework;

namespace FrameworkTests {

enum class UnitState { Idle = 0, Chase = 1, Attack = 2, Die = 3 };
enum class Phase { FadeIn = 0, Load = 1, FadeOut = 2 };

class StateMachineTest : public ::testing::Test {
public:
    // Public because the tests name it as &StateMachineTest::OnChanged from classes derived from
    // this one, where a pointer to a protected member would not compile.
    void OnChanged() { journal.push_back("changed"); }

protected:
    // A state whose three callbacks write "<name>.start", "<name>.update" and "<name>.stop".
    void AddJournaled(StateMachine<UnitState>& machine, UnitState label, const std::string& name) {
        // The name is copied into each callback, since the parameter ends with this call. The
        // journal is reached through the fixture, which outlives the machines local to a test.
        machine.AddState(
            label, [this, name] { journal.push_back(name + ".start"); },
            [this, name] { journal.push_back(name + ".update"); }, [this, name] { journal.push_back(name + ".stop"); });
    }
    std::vector<std::string> journal;
};

TEST_F(StateMachineTest, NothingRunsBeforeTheFirstChange) {
    StateMachine<UnitState> machine;
    AddJournaled(machine, UnitState::Idle, "idle");
    machine.Update();
    EXPECT_TRUE(journal.empty());
    EXPECT_THROW(machine.currentState(), std::logic_error);
}

TEST_F(StateMachineTest, AChangeLeavesEntersAndThenAnnounces) {
    StateMachine<UnitState> machine;
    AddJournaled(machine, UnitState::Idle, "idle");
    AddJournaled(machine, UnitState::Chase, "chase");
    machine.OnStateChanged.Subscribe(this, &StateMachineTest::OnChanged);

    machine.ChangeState(UnitState::Idle);
    EXPECT_EQ(machine.currentState(), UnitState::Idle);
    EXPECT_EQ(machine.previousState(), UnitState::Idle);  // nothing before: the current one
    machine.Update();
    // Acts like ChangeState, with the same stop, start and event.
    machine.SetCurrentState(UnitState::Chase);
    EXPECT_EQ(machine.previousState(), UnitState::Idle);
    EXPECT_EQ(machine.ToString(), "Chase");
    // The first change has no stop entry, as there was no state to leave.
    EXPECT_EQ(journal, (std::vector<std::string>{"idle.start", "changed", "idle.update", "idle.stop", "chase.start",
                                                 "changed"}));

    // Takes the same object and method as the subscription; the change after it then leaves no
    // "changed" entry.
    machine.OnStateChanged.Unsubscribe(this, &StateMachineTest::OnChanged);
    journal.clear();
    machine.ChangeState(UnitState::Idle);
    EXPECT_EQ(journal, (std::vector<std::string>{"chase.stop", "idle.start"}));
}

TEST_F(StateMachineTest, ChangingToTheCurrentStateLeavesAndReentersIt) {
    StateMachine<UnitState> machine;
    AddJournaled(machine, UnitState::Attack, "attack");
    machine.OnStateChanged.Subscribe(this, &StateMachineTest::OnChanged);
    machine.ChangeState(UnitState::Attack);
    journal.clear();
    machine.ChangeState(UnitState::Attack);
    EXPECT_EQ(journal, (std::vector<std::string>{"attack.stop", "attack.start", "changed"}));
    EXPECT_EQ(machine.previousState(), UnitState::Attack);
}

TEST_F(StateMachineTest, AChangeFromAnEnterCallbackRunsToTheEndFirst) {
    StateMachine<UnitState> machine;
    machine.AddState(UnitState::Die, [&] {
        journal.push_back("die.start");
        // Runs while the change to Die is still under way. Die already counts as current, so the
        // inner change stops it, starts Idle and announces; the outer change then adds its own
        // announcement, hence two "changed" entries in a row.
        machine.ChangeState(UnitState::Idle);
    }, {}, [&] { journal.push_back("die.stop"); });
    AddJournaled(machine, UnitState::Idle, "idle");
    machine.OnStateChanged.Subscribe(this, &StateMachineTest::OnChanged);

    machine.ChangeState(UnitState::Die);
    EXPECT_EQ(journal, (std::vector<std::string>{"die.start", "die.stop", "idle.start", "changed", "changed"}));
    EXPECT_EQ(machine.currentState(), UnitState::Idle);
    EXPECT_EQ(machine.previousState(), UnitState::Die);
}

// Callbacks left out are skipped: Idle has just a start and Chase has none, so the two updates and
// the second change write nothing more.
TEST_F(StateMachineTest, PartialStatesRunOnlyWhatTheyHave) {
    StateMachine<UnitState> machine;
    machine.AddState(UnitState::Idle, [&] { journal.push_back("idle.start"); });
    machine.AddState(UnitState::Chase);
    machine.ChangeState(UnitState::Idle);
    machine.Update();
    machine.ChangeState(UnitState::Chase);
    machine.Update();
    EXPECT_EQ(journal, (std::vector<std::string>{"idle.start"}));
}

TEST_F(StateMachineTest, RegisteringALabelAgainReplacesItsState) {
    StateMachine<UnitState> machine;
    AddJournaled(machine, UnitState::Idle, "old");
    AddJournaled(machine, UnitState::Idle, "new");
    machine.ChangeState(UnitState::Idle);
    EXPECT_EQ(journal, (std::vector<std::string>{"new.start"}));
}

TEST_F(StateMachineTest, AnUnregisteredLabelIsALookupFailure) {
    StateMachine<UnitState> machine;
    EXPECT_THROW(machine.ChangeState(UnitState::Die), std::out_of_range);
}

class JournaledState : public IStateMachine {
public:
    explicit JournaledState(std::vector<std::string>& journal) : _journal(journal) {}
    void Init() override { _journal.push_back("init"); }
    void OnStart() override { _journal.push_back("start"); }
    void OnUpdate() override { _journal.push_back("update"); }
    void OnStop() override { _journal.push_back("stop"); }

private:
    // A reference, so entries land in the test's journal, which must outlive this object.
    std::vector<std::string>& _journal;
};

TEST_F(StateMachineTest, AStateObjectIsInitialisedOnceAtRegistration) {
    StateMachine<UnitState> machine;
    JournaledState state(journal);
    // Init runs inside AddState, before any change. Entering the state again later gives another
    // "start" but no second "init".
    machine.AddState(UnitState::Attack, state);
    EXPECT_EQ(journal, (std::vector<std::string>{"init"}));
    AddJournaled(machine, UnitState::Idle, "idle");
    machine.ChangeState(UnitState::Attack);
    machine.Update();
    machine.ChangeState(UnitState::Idle);
    machine.ChangeState(UnitState::Attack);
    EXPECT_EQ(journal, (std::vector<std::string>{"init", "start", "update", "stop", "idle.start", "idle.stop", "start"}));
}

TEST_F(StateMachineTest, ANestedMachineStartsOnEveryEntryAndIsLeftAsItWasOnExit) {
    StateMachine<Phase> fade;
    for (Phase p : {Phase::FadeIn, Phase::Load, Phase::FadeOut})
        fade.AddState(p, [this, p] { journal.push_back("fade.start." + std::to_string(int(p))); },
                      [this, p] { journal.push_back("fade.update." + std::to_string(int(p))); },
                      [this, p] { journal.push_back("fade.stop." + std::to_string(int(p))); });
    StateMachine<UnitState> machine;
    // FadeIn is the label the nested machine goes to whenever Chase is entered, wherever it stood
    // before.
    machine.AddState(UnitState::Chase, fade, Phase::FadeIn);
    AddJournaled(machine, UnitState::Idle, "idle");

    machine.ChangeState(UnitState::Chase);
    machine.Update();
    fade.ChangeState(Phase::Load);
    journal.clear();
    // Leaving Chase does not stop the nested state: no "fade.stop.1" is written and Load stays
    // current.
    machine.ChangeState(UnitState::Idle);
    EXPECT_EQ(fade.currentState(), Phase::Load);
    EXPECT_EQ(journal, (std::vector<std::string>{"idle.start"}));

    journal.clear();
    // Re-entry is an ordinary change of the nested machine from Load (1) to FadeIn (0), so Load's
    // stop comes now, after Idle's own.
    machine.ChangeState(UnitState::Chase);
    EXPECT_EQ(fade.currentState(), Phase::FadeIn);
    EXPECT_EQ(journal, (std::vector<std::string>{"idle.stop", "fade.stop.1", "fade.start.0"}));
}

TEST(StateMachineTextTest, TheCurrentLabelAsText) {
    StateMachine<UnitState> units;
    // An enum value without a named member is shown as its number. Strings and integers serve as
    // labels too.
    units.AddState(static_cast<UnitState>(42));
    units.ChangeState(static_cast<UnitState>(42));
    EXPECT_EQ(units.ToString(), "42");  // no member of that value

    StateMachine<std::string> named;
    named.AddState("Loading");
    named.ChangeState("Loading");
    EXPECT_EQ(named.ToString(), "Loading");

    StateMachine<int> numbered;
    numbered.AddState(7);
    numbered.ChangeState(7);
    EXPECT_EQ(numbered.ToString(), "7");
}

}  // namespace FrameworkTests
