/*
 * Pins down the order of callbacks and the clock of the state machine. Callbacks write what they
 * see of the machine into a vector, so the tests check both when each one runs and what the
 * current state or time is at that moment.
 */
#include <gmock/gmock.h>

#include "core/util/FastStateMachine.h"

using testing::ElementsAre;

TEST(FastStateMachine, AStateBecomesCurrentOnlyAfterItsEntry) {
    std::vector<std::string> calls;
    FastStateMachine machine;
    const auto note = [&](std::string what) {
        // `what` is copied because the parameter is gone once `note` returns; the machine is read
        // by reference when the callback runs.
        return [&, what] {
            calls.push_back(what + " in " + (machine.CurrentState() ? machine.CurrentState()->Name : "-"));
        };
    };
    FastStateMachine::State a("a", note("enter a"), nullptr, note("exit a"));
    FastStateMachine::State b("b", note("enter b"), nullptr, note("exit b"));

    for (auto* state : {&a, &b, &b}) machine.ChangeState(state);
    machine.ChangeState(nullptr);

    EXPECT_THAT(calls, ElementsAre("enter a in -", "exit a in a", "enter b in a", "exit b in b", "enter b in b",
                                   "exit b in b"));
    // Changing to null runs the exit of b but leaves b as the current state.
    EXPECT_EQ(machine.CurrentState(), &b);
}

TEST(FastStateMachine, OnlyUpdatesAdvanceTheClockAndEntryRestartsIt) {
    std::vector<float> seen;
    FastStateMachine machine;
    const auto note = [&](float) { seen.push_back(machine.CurrentStateTime()); };
    FastStateMachine::State state("state", nullptr, note, note, nullptr);

    machine.Update(1.0f);
    machine.ChangeState(&state);
    machine.Update(0.25f);
    machine.FixedUpdate(0.5f);
    machine.ChangeState(&state);
    machine.Update(0.125f);

    // The first update has no state to call. The clock moves before the update callback, so 0.25
    // is already visible; the fixed update sees it unchanged, and re-entry restarts it at 0.
    EXPECT_THAT(seen, ElementsAre(0.25f, 0.25f, 0.125f));
}
